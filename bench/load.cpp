// The built jcdata filling an empty JCMASTER from a file of lines.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/bare.h"
#include "bench/machine.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "site/site_files.h"

namespace jc::bench {
namespace {

// Each round loads the whole file twice, once for each side, so there are few.
constexpr int rounds = 3;

// Returns the most memory it was seen to use.
double run_jcdata_load(std::string data_path, const std::string& lines_path) {
    // The argument list wants pointers to writable characters, so the words are kept in strings of
    // our own. data_path is taken by value for the same reason.
    std::string program = JC_BIN "/jcdata";
    std::string command = "load";
    std::string file = "JCMASTER";
    const std::array<char*, 5> arguments{program.data(), command.data(), data_path.data(), file.data(), nullptr};
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // jcdata reads the lines from its standard input, so the child opens the file there itself.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, lines_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // its progress
    pid_t process = 0;
    const bool started = posix_spawn(&process, program.c_str(), &streams, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);

    double megabytes = 0;
    int status = 0;
    // waitpid returns 0 while the child runs. The system forgets a process's peak when it ends, so
    // it has to be asked again and again. The figure never falls during the run, and only growth
    // in the last few milliseconds can be missed.
    while (started && waitpid(process, &status, WNOHANG) == 0) {
        megabytes = std::max(megabytes, peak_megabytes(process));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The status is 0 only after a normal exit with code 0, so a child killed by a signal fails
    // here too.
    if (!started || status != 0) throw std::runtime_error("jcdata load failed");
    return megabytes;
}

// Each round gets a fresh site, as a second load would not meet an empty file. Making the site is
// not timed. The function is copied into the round, but what it refers to must outlive the round.
Round into_a_new_site(const std::function<void(const std::string& data_path)>& load) {
    return [load] {
        const test::TempDirectory directory;
        create_site(directory.path());
        return seconds_of([&] { load(data_path_of(directory.path())); });
    };
}

}  // namespace

void measure_load(Table& table, Agencies& agencies) {
    const test::TempDirectory directory;
    const std::string lines_path = directory.path() + "/charges";
    std::ofstream written(lines_path);
    // Writing the lines needs only the charge count, so the large agency's own site is not made
    // for this.
    agencies.large.write_charges(written);
    if (!written.flush()) throw std::runtime_error("cannot write " + lines_path);
    sync();  // or the first load would wait for these lines to reach the disk

    // Filled in by our rounds as they run, so it holds their highest peak only after side_by_side
    // has returned.
    double megabytes = 0;
    const Round ours = into_a_new_site(
        [&](const std::string& data_path) { megabytes = std::max(megabytes, run_jcdata_load(data_path, lines_path)); });
    const Round bare = into_a_new_site([&](const std::string& data_path) {
        std::ifstream lines(lines_path);
        // The temporary opens and closes the file within the timed call, as the jcdata process
        // does on its side.
        BareCharges(data_path).load(lines);
    });

    table.heading("jcdata load of 1,000,000 charges");
    table.ratio("time / bare, in one transaction", side_by_side(rounds, ours, bare), 1.5);
    table.ceiling("memory", Unit::megabytes, megabytes, 64);
}

}  // namespace jc::bench
