// Prints the machine's description and the table of figures. The exit status is 0 when every target is met.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/machine.h"
#include "bench/subjects.h"

namespace jc::bench {
namespace {

// A name for the command line and the function that adds its figures to the table.
struct Subject {
    std::string_view name;
    void (*measure)(Table&, Agencies&);
};

// The order of measuring. The subjects share the agencies, so a later one meets the charges that
// an earlier one has added.
constexpr Subject subjects[] = {
    {"keyed", measure_keyed_files}, {"load", measure_load},           {"terminal", measure_terminal},
    {"programs", measure_programs}, {"timesheet", measure_timesheet}, {"search", measure_long_search},
    {"stations", measure_stations},
};

// The filter is the beginning of a name: "s" picks search and stations, and an empty one picks
// all. An agency's files are made by the first subject that asks for them and serve the rest.
Table measure(std::string_view filter) {
    Table table;
    Agencies agencies;
    for (const Subject& subject : subjects) {
        if (!subject.name.starts_with(filter)) continue;
        std::cerr << "Measuring " << subject.name << "...\n";
        try {
            subject.measure(table, agencies);
        } catch (const std::exception& failure) {
            // A failure ends only its own subject. It is noted in the table, and the next subject
            // goes on.
            std::cerr << failure.what() << '\n';
            table.failure(std::string(subject.name));
        }
    }
    return table;
}

int run(int argc, char** argv) {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    const auto chosen = [filter](const Subject& subject) { return subject.name.starts_with(filter); };
    // Checked before any work, as a mistyped name would otherwise measure nothing and miss no
    // target.
    if (argc > 2 || std::none_of(std::begin(subjects), std::end(subjects), chosen)) {
        std::cerr << "Usage: bench/run.sh [SUBJECT]\nSubjects:";
        for (const Subject& subject : subjects) std::cerr << ' ' << subject.name;
        std::cerr << '\n';
        return 2;
    }
    const std::string directory = std::filesystem::temp_directory_path();
    if (is_in_memory(directory)) {
        std::cerr << directory << " is kept in memory.  Set BENCH_DISK to a directory on a real disk.\n";
        return 2;
    }

    // Taken before measuring, or the load average would include the benchmark itself.
    const std::string machine = describe_machine(directory);
    const Table table = measure(filter);
    std::cout << machine << '\n';
    table.print(std::cout);
    std::cout << "\nTargets missed: " << table.missed() << '\n';
    // Status 1 means missed targets, while 2 above means that nothing was measured.
    return table.missed() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace jc::bench

int main(int argc, char** argv) {
    return jc::bench::run(argc, argv);
}
