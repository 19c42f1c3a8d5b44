// The built TSJOB on a pseudo-terminal, beside cat: how soon a key shows, and what waiting for one costs.
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "bench/driving.h"
#include "bench/machine.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "tests/support/pty_program.h"

namespace jc::bench {
namespace {

using namespace std::chrono_literals;
using test::PtyProgram;

constexpr int echo_rounds = 301;
constexpr auto time_between_keys = 2ms;  // enough for a program to fall asleep, as it does between real keys
constexpr std::chrono::duration<double> idle_time = 5s;

// Or the terminal itself would echo, not cat.
void take_keys_one_by_one() {
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    cfmakeraw(&mode);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

// Types a letter that occurs in no control sequence, and rubs it out again.
Round key_to_echo(PtyProgram& program) {
    return [&program] {
        std::this_thread::sleep_for(time_between_keys);
        std::size_t received = program.output().size();
        const auto start = Clock::now();
        program.send("z");
        expect(program.comes_to([&] { return program.output().find('z', received) != std::string::npos; }));
        const double seconds = seconds_since(start);

        received = program.output().size();
        program.type("<Backspace>");
        expect(program.comes_to([&] { return program.output().size() > received; }));
        return seconds;
    };
}

// For each program, the part of one core that it uses while nobody types.
std::vector<double> idle_percentages(const std::vector<pid_t>& programs) {
    std::vector<double> used(programs.size());
    std::transform(programs.begin(), programs.end(), used.begin(), processor_seconds);
    std::this_thread::sleep_for(idle_time);
    std::transform(programs.begin(), programs.end(), used.begin(), used.begin(), [](pid_t program, double before) {
        return 100 * (processor_seconds(program) - before) / idle_time.count();
    });
    return used;
}

}  // namespace

void measure_terminal(Table& table, Agencies& agencies) {
    Agency& agency = agencies.large;
    PtyProgram cat({"/bin/cat"}, {.before_exec = take_keys_one_by_one});
    PtyProgram at_commands(from_the_menu(agency.site(), "TSJOB", "001"));
    PtyProgram in_a_field(from_the_menu(agency.site(), "TSJOB", "002"));
    expect(cat.comes_to([&] { return !cat.is_in_line_mode(); }));
    expect(at_commands.shows(entry_commands));
    expect(in_a_field.shows(entry_commands));
    expect(in_a_field.type("<F1>" + agency.keys_for_job(0) + "110\n\n100\n\n14\n\nHeadlines").shows("Headlines"));

    table.heading("TSJOB on a pseudo-terminal");
    table.margin("key to echo / cat", side_by_side(echo_rounds, key_to_echo(in_a_field), key_to_echo(cat)), 0.001);
    const std::vector<double> used = idle_percentages({at_commands.pid(), in_a_field.pid(), cat.pid()});
    table.ceiling("processor, waiting for a command / cat", Unit::percent, used[0], 0.5, used[2]);
    table.ceiling("processor, waiting in a field / cat", Unit::percent, used[1], 0.5, used[2]);
    table.ceiling("memory, waiting / cat", Unit::megabytes,
                  std::max(peak_megabytes(at_commands.pid()), peak_megabytes(in_a_field.pid())), 16,
                  peak_megabytes(cat.pid()));
}

}  // namespace jc::bench
