// 32 stations, each a process of its own, saving charges without pause.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "bench/bare.h"
#include "bench/driving.h"
#include "bench/measure.h"
#include "bench/subjects.h"

namespace jc::bench {
namespace {

using namespace std::chrono_literals;

constexpr int station_count = 32;
constexpr int rounds = 7;
constexpr auto length_of_a_round = 4s;

// Saves a charge to the given job and returns the seconds it took.
using Save = std::function<double(int job)>;
// Opens the files at a station.
using Opening = std::function<Save(const std::string& station)>;

// Lies in memory that all the stations share.
struct Board {
    // Counts the stations whose files are open. A failure sets it straight to 32 and others may
    // still add to it, so the wait ends at 32 or more, not at exactly 32.
    std::atomic<int> ready;
    // No atomics are needed: a station writes only its own element, and the parent reads them
    // after waitpid has seen the stations end.
    std::array<double, station_count> slowest;
};

// Station 0 becomes "101" and station 31 "132", so the ids keep to three digits.
std::string station_id(int station) {
    return std::to_string(101 + station);
}

// The exit status of one station.
int work(Board& board, int station, const Opening& open, int job_count) {
    try {
        const Save save = open(station_id(station));
        ++board.ready;
        while (board.ready < station_count) std::this_thread::sleep_for(1ms);
        // Taken after the wait, so that the stations save during the same four seconds and the
        // opening of files is not part of them.
        const auto end = Clock::now() + length_of_a_round;
        // Station 3 takes jobs 3, 35, 67 and so on, so no two stations share a job before the
        // numbers wrap at job_count. A save begun before the end may finish after it and still
        // counts.
        for (int job = station; Clock::now() < end; job += station_count) {
            board.slowest[station] = std::max(board.slowest[station], save(job % job_count));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        board.ready = station_count;  // nobody waits for a station that has failed
        return EXIT_FAILURE;
    }
}

double slowest_save(const Opening& open, int job_count) {
    // Shared and anonymous, so that what the forked stations write reaches the parent; ordinary
    // memory would be copied at the fork.
    void* shared = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();
    const auto unmap = [](Board* board) { munmap(board, sizeof(Board)); };
    const std::unique_ptr<Board, decltype(unmap)> board(new (shared) Board{});

    std::array<pid_t, station_count> processes{};
    for (int station = 0; station < station_count; ++station) {
        processes[station] = fork();
        // The stations already started would otherwise wait for a count that can no longer be
        // reached.
        if (processes[station] < 0) board->ready = station_count;
        if (processes[station] != 0) continue;
        alarm(2 * BusyWait::patience.count());  // a station that hangs ends too
        // The child must not return into the loop, where it would fork stations of its own; _exit
        // also leaves the parent's exit handlers and buffered output alone.
        _exit(work(*board, station, open, job_count));
    }
    const auto succeeds = [](pid_t process) {
        int status = 0;
        return process > 0 && waitpid(process, &status, 0) == process && status == 0;
    };
    // Counting goes through the whole array even after a failure, so each started station is
    // waited for and none is left as a zombie.
    if (std::count_if(processes.begin(), processes.end(), succeeds) != station_count) {
        throw std::runtime_error("a station failed");
    }
    return *std::max_element(board->slowest.begin(), board->slowest.end());
}

}  // namespace

void measure_stations(Table& table, Agencies& agencies) {
    Agency& agency = agencies.large;
    const std::string& data_path = agency.site().data_path();
    for (int station = 0; station < station_count; ++station) TimeClerk(agency, station_id(station));  // makes its log

    const Opening ours = [&](const std::string& station) -> Save {
        // Runs inside work(), after the fork, so each process opens its own files. The clerk is
        // shared because std::function must be able to copy what it holds.
        return [clerk = std::make_shared<TimeClerk>(agency, station)](int job) { return clerk->enter_charge(job); };
    };
    const Opening bare = [&](const std::string& station) -> Save {
        return [&agency, files = std::make_shared<BareStation>(data_path, station)](int job) {
            const std::string charge = agency.charge(agency.charge_count() + job);
            return seconds_of([&] { files->save(charge); });
        };
    };
    const auto round_of = [&](const Opening& open) { return [&] { return slowest_save(open, agency.job_count()); }; };

    table.heading("32 stations saving without pause");
    table.ratio("slowest TSJOB charge / slowest bare save", side_by_side(rounds, round_of(ours), round_of(bare)), 2);
}

}  // namespace jc::bench
