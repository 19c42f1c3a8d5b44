// jcdata stands in for the suite's master-file maintenance: it makes a site and moves records in and out.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "site/site_files.h"

namespace {

constexpr const char* usage = R"(Usage: jcdata create DIR
       jcdata load DIR FILE  < records
       jcdata dump DIR FILE  > records

create  makes a site in DIR: site.conf, the dictionary and the empty data files
load    adds records, one a line, bytes as stored, short lines padded with blanks; all of them or none.
        A line may end in CR LF. The file is locked only once the input has ended.
dump    prints every record at full length, in the order added; stops at a record that one line cannot hold

FILE is a name such as CLIENT or JCLOG001.
)";

void load(const std::string& directory, const std::string& file) {
    const bool watched = isatty(STDERR_FILENO) != 0;
    const auto show = [watched](std::int64_t count) {
        if (watched) std::cerr << count << " records read\r";
    };
    const std::int64_t count = jc::load_records(directory, file, std::cin, show);
    if (watched) std::cerr << count << " records loaded into " << file << ".\n";
}

bool run(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[0] == "create") {
        jc::create_site(words[1]);
    } else if (words.size() == 3 && words[0] == "load") {
        load(words[1], words[2]);
    } else if (words.size() == 3 && words[0] == "dump") {
        jc::dump_records(words[1], words[2], std::cout);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is then a full disk like any other
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (!words.empty() && words.back() == "--help") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (run(words)) return EXIT_SUCCESS;
        std::cerr << usage;
    } catch (const jc::Error& error) {
        std::cerr << "jcdata: " << error.summary() << '\n';
    } catch (const std::filesystem::filesystem_error& failure) {
        // A file that cannot be used is named as the programs name it, never in the library's words.
        std::cerr << "jcdata: " << jc::file_error(failure.path1().string(), failure.code().value()).summary() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "jcdata: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
