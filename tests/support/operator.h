// Someone at a station, for a test to play: it types keys into a real program and looks at the screen.
//
//     Operator op(site, run_tsjob);
//     op.type("<F1>100\n");
//     EXPECT_TRUE(op.sees(4, 35, "Harbor Light Ferries"));
//     op.leave("<Esc><Esc>");
//
// The program has a thread of its own, but only one side ever runs: `type` returns when the program has used up
// the keys and waits for more. Several operators can therefore work on one site, in an order the test decides.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform.h"
#include "tests/support/test_site.h"

namespace jc::test {

using Program = std::function<Ending(Platform&)>;

struct Start {
    std::string station = "001";
    std::string option = "1";
    std::function<void(SharedCommon&)> adjust;  // changes what the menu hands over
    std::optional<std::string> handed_over;     // replaces it as text; empty for a start by hand
    std::set<std::string> missing_programs;     // a chain to one of these fails
};

class Operator : private Platform {
public:
    // Starts `program` as the menu would, and returns when it waits for its first key.
    Operator(const TestSite& site, const Program& program, const Start& start = {});
    // Hangs up on a program that is still waiting.
    ~Operator() override;

    // Each key is pressed only when the program waits for one. Keys left over when it ends fail the test.
    Operator& type(std::string_view script);
    Operator& type(const std::vector<Key>& keys);
    // The same, and the program must have ended: a script that runs out fails the test with the screen printed.
    void leave(std::string_view script);
    // Keys that are all waiting at once, so that a flush or a search can meet them.
    Operator& type_ahead(std::string_view script);
    // Lets time pass at the keyboard.
    void wait(std::chrono::milliseconds time);

    // A failure prints the screen. Texts are UTF-8.
    testing::AssertionResult sees(std::string_view text) const;
    testing::AssertionResult sees(int row, std::string_view text) const;
    testing::AssertionResult sees(int row, int column, std::string_view text) const;
    testing::AssertionResult is_at(int row, int column) const;  // the cursor
    std::string row(int row) const;
    std::string screen_text() const;
    const Screen& screen() const { return screen_; }
    // How often the bell rang during the last `type`.
    int beeps() const { return beeps_; }

    bool has_ended() const { return ended_; }
    const Ending& ending() const { return ending_; }
    // Where the program chained to, with what; empty if it did not.
    const std::string& chained_to() const { return chained_to_; }
    const SharedCommon& common_handed_on() const { return handed_on_; }

    DateTime clock = test_time;
    // Added to the timer whenever the program reads it, to make a search slow.
    std::chrono::milliseconds tick{0};
    // Above 0: how often the program may read the timer between two waits for a key. A search reads it at every
    // step, so one that would never end by itself fails the test, and the operator hangs up on it.
    int patience = 0;

private:
    void show(const Screen& screen) override { screen_ = screen; }
    void bell() override { ++beeps_; }
    std::optional<Key> read_key(std::optional<std::chrono::milliseconds> limit) override;
    DateTime now() override { return clock; }
    std::chrono::milliseconds timer() override;
    std::optional<std::string> handed_over() override;
    void start_in_place(const std::string& program, const std::string& encoded_common) override;

    enum class Side { test, program };
    void give_turn_to(Side side);
    void wait_for_turn(Side side);
    void let_program_run();
    testing::AssertionResult verdict(bool holds, const std::string& claim) const;

    std::string encoded_common_;
    std::set<std::string> missing_programs_;
    Screen screen_;
    std::deque<Key> keys_;
    bool typed_ahead_ = false;
    int beeps_ = 0;
    std::chrono::milliseconds timer_{0};
    int timer_reads_ = 0;  // since the program last waited for a key
    std::chrono::milliseconds idle_time_{0};
    bool hung_up_ = false;
    bool ended_ = false;
    Ending ending_;
    std::string chained_to_;
    SharedCommon handed_on_;

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Side turn_ = Side::program;
    std::thread thread_;
};

}  // namespace jc::test
