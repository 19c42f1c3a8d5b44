// The built TSJOB searching the whole file for a word that no description has.
#include <algorithm>
#include <stdexcept>
#include <thread>

#include "bench/bare.h"
#include "bench/driving.h"
#include "bench/machine.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "tests/support/pty_program.h"

namespace jc::bench {
namespace {

using namespace std::chrono_literals;

constexpr int search_rounds = 7;
constexpr int escapes = 20;
// Saves in each of the two states, with a search under way and without.
constexpr int saves = 100;
constexpr double unnoticed = 0.1;  // seconds that an operator does not feel as a wait

// Drives one TSJOB on a terminal. The calls follow a fixed round: ask, start, then either stop, or
// await_the_end and acknowledge. Both ways lead back to the command line, where ask can begin
// again.
class Searcher {
public:
    explicit Searcher(const test::TestSite& site) : program_(from_the_menu(site, "TSJOB")) { await_commands(); }

    void ask() { expect(program_.type("<F4>\n\n\n\n\n\n\n\nzeppelin").shows("zeppelin")); }
    // Waits until the program says that it is searching, so that what follows really meets a
    // search under way.
    void start() { expect(program_.type("<F9>").shows(searching)); }
    // Returns only when the commands are back, so timing it gives the whole wait after Esc.
    void stop() {
        program_.type("<Esc>");
        await_commands();
    }
    void await_the_end() { expect(program_.shows(not_found)); }
    // The message that nothing was found stays until a key is pressed.
    void acknowledge() {
        program_.type(" ");
        await_commands();
    }
    // Answers false where await_the_end would throw, for a search that may or may not be over.
    bool has_come_to_the_end() {
        return program_.comes_to([this] { return program_.sees(not_found); }, 1ms);
    }
    pid_t pid() const { return program_.pid(); }

private:
    static constexpr const char* searching = "Now searching";
    static constexpr const char* not_found = "Record not found";

    void await_commands() { expect(program_.shows(entry_commands)); }

    test::PtyProgram program_;
};

// Filling in the question and clearing the message lie outside the timed part.
double whole_search(Searcher& searcher) {
    searcher.ask();
    const double seconds = seconds_of([&] {
        searcher.start();
        searcher.await_the_end();
    });
    searcher.acknowledge();
    return seconds;
}

// The moments differ, so that some Esc comes just after the search has looked at the keyboard.
double slowest_escape(Searcher& searcher) {
    double slowest = 0;
    for (int escape = 0; escape < escapes; ++escape) {
        searcher.ask();
        searcher.start();
        // From 50 ms for the first Esc to 50 + 19 * 3 = 107 ms for the last.
        std::this_thread::sleep_for(50ms + escape * 3ms);
        slowest = std::max(slowest, seconds_of([&] { searcher.stop(); }));
    }
    return slowest;
}

// Another station enters charges in turns with and without a search under way.
Pair slowest_saves(Searcher& searcher, Agency& agency) {
    // Station 002, because the searcher already works at 001.
    TimeClerk clerk(agency, "002");
    Pair slowest;
    for (int job = 0; job < saves; ++job) {
        slowest.beside = std::max(slowest.beside, clerk.enter_charge(job));
        searcher.ask();
        searcher.start();
        // Jobs 0 to 99 get the charges without a search and jobs 100 to 199 those with one, so no
        // job is used twice here.
        slowest.ours = std::max(slowest.ours, clerk.enter_charge(saves + job));
        // The search can finish while the charge is being entered. It then waits for a key at its
        // message and no longer for an Esc.
        if (searcher.has_come_to_the_end()) {
            searcher.acknowledge();
        } else {
            searcher.stop();
        }
    }
    return slowest;
}

}  // namespace

void measure_long_search(Table& table, Agencies& agencies) {
    Agency& agency = agencies.large;
    Searcher searcher(agency.site());
    BareCharges bare(agency.site().data_path());
    const Round bare_scan = [&] {
        const auto start = Clock::now();
        // More than the agency's count is fine, since other measurements add charges to the same
        // file.
        if (bare.scan() < agency.charge_count()) throw std::runtime_error("the bare scan ended early");
        return seconds_since(start);
    };

    table.heading("Search for a word of the description through 1,000,000 charges");
    const auto search = [&] { return whole_search(searcher); };
    table.ratio("time / one bare ordered scan", side_by_side(search_rounds, search, bare_scan), 2);
    // Asked after the searches and while the program still runs, as the peak is gone once it ends.
    table.ceiling("memory", Unit::megabytes, peak_megabytes(searcher.pid()), 32);
    table.ceiling("slowest Esc", Unit::seconds, slowest_escape(searcher), unnoticed);
    // The clerk's charges enlarge the file, so this comes after the timed searches.
    const Pair saving = slowest_saves(searcher, agency);
    table.ceiling("slowest save at another station / with no search", Unit::seconds, saving.ours, unnoticed,
                  saving.beside);
}

}  // namespace jc::bench
