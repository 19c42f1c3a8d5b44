#include <cstdlib>
#include <iostream>

#include "runtime/terminal/terminal.h"
#include "site/sample_site.h"
#include "site/site_files.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: make_sample_site DIR\n";
        return EXIT_FAILURE;
    }
    try {
        const jc::DateTime today = jc::system_date_time();
        jc::create_site(argv[1]);
        jc::add_sample_masters(argv[1], today);
        jc::add_sample_records(argv[1], today);
    } catch (const std::exception& failure) {
        std::cerr << "make_sample_site: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
