// Keyed files between real processes.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/keyed_handle.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

using enum KeyedFileOp;
using enum FileStatus;

// Gives the processes of a test one keyed file in a temporary directory, and lets SQLite judge its
// soundness afterwards.
class KeyedProcesses : public testing::Test {
protected:
    // A record is a code and a value of six digits each.
    KeyedHandle handle() const { return {directory_.path(), {400, false, {{{1, 6}}, {{7, 6}, {1, 6}}}}}; }

    std::string integrity() const {
        Database database(directory_.path() + "/STOCK.IDX", "");
        Statement check(database, "PRAGMA integrity_check");
        std::string verdict;
        // Each row of the report is appended, so several complaints are joined, and only a sound
        // file gives exactly "ok".
        check.for_each_row([&] { return !verdict.append(check.bytes(0)).empty(); });
        return verdict;
    }

    TempDirectory directory_;
};

// A writer's work is a fixed series: it adds a record, changes it, and deletes every other one.
constexpr int writes_in_a_cycle = 5;

// Steps 0 and 1 add and change the even code, 2 and 3 the odd one, and 4 deletes the odd one.
// Number 7 is step 2 of cycle 1, which inserts 000003.
void perform_write(KeyedHandle& file, int number) {
    const int step = number % writes_in_a_cycle;
    const std::string code = zero_filled(number / writes_in_a_cycle * 2 + (step < 2 ? 0 : 1), 6);
    const bool adds = step == 0 || step == 2;
    if (!adds) {
        // A new writer may begin in mid-cycle, so the record to change is looked up first and does
        // not rest on an earlier insert.
        ASSERT_EQ(file(get_equal, code), ok);
    }
    ASSERT_EQ(file(adds ? insert : step == 4 ? remove : update, code + (adds ? "first" : "second")), ok);
}

// Works out the contents without replaying the writes. After 8 writes, the whole cycle leaves
// 000000second, and the 3 further steps leave 000002second and 000003first.
std::vector<std::string> records_after(int writes) {
    std::vector<std::string> records;
    const int cycles = writes / writes_in_a_cycle;
    const int steps = writes % writes_in_a_cycle;
    records.reserve(cycles + 2);
    for (int cycle = 0; cycle < cycles; ++cycle) records.push_back(zero_filled(2 * cycle, 6) + "second");
    if (steps >= 1) records.push_back(zero_filled(2 * cycles, 6) + (steps == 1 ? "first" : "second"));
    if (steps >= 3) records.push_back(zero_filled(2 * cycles + 1, 6) + (steps == 3 ? "first" : "second"));
    return records;
}

TEST_F(KeyedProcesses, AKilledWriterLosesNoAcknowledgedWriteAndLeavesASoundFile) {
    std::mt19937 random(7);
    int done = 0;
    for (int round = 0; round < 40; ++round) {
        ChildProcess writer([&](const Report& report) {
            KeyedHandle file = handle();
            file(create);
            // The report follows the write, so the parent counts only writes that have returned.
            for (int number = done; !HasFailure(); report(++number)) perform_write(file, number);
        });
        // Waiting for one report ensures that every round gets at least one write done before the
        // kill.
        const auto first = writer.next_report();
        ASSERT_EQ(first, done + 1);
        ++done;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        writer.kill();
        while (writer.next_report()) ++done;

        KeyedHandle file = handle();
        file(open);
        const auto records = file.records();
        // The write under way is there whole or not at all.
        if (records != records_after(done)) ++done;
        ASSERT_EQ(records, records_after(done)) << "round " << round;
        ASSERT_EQ(integrity(), "ok");
    }
}

TEST_F(KeyedProcesses, ThirtyTwoStationsOnOneCounterGetNoNumberTwice) {
    constexpr int stations = 32;
    constexpr int numbers_each = 10;
    const auto taken = run_together(stations, [&](int, const Report& report) {
        // All find the file missing, too, and none may replace the one that another has begun to use.
        KeyedHandle file = handle();
        file(create);
        // The result is not checked, because only one station can add the counter.
        file(insert, "SERIAL000001");
        for (int count = 0; count < numbers_each;) {
            ASSERT_EQ(file(get_first), ok);
            const int number = whole_value(file.buffer.substr(6, 6));
            // Yielding between the read and the update invites other stations to change the record
            // in between.
            std::this_thread::yield();
            // A failed update means that the number was not won, so the loop reads again without
            // counting it.
            if (file(update, "SERIAL" + zero_filled(number + 1, 6)) != ok) continue;
            report(number);
            ++count;
        }
    });

    std::vector<std::int64_t> every_number(stations * numbers_each);
    // The counter starts at 1 and 32 stations take 10 numbers each, so 1 to 320 must each appear
    // once.
    std::iota(every_number.begin(), every_number.end(), 1);
    EXPECT_EQ(taken, every_number);
    EXPECT_EQ(integrity(), "ok");
}

}  // namespace
}  // namespace jc::test
