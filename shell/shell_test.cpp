/*
 * Runs a small order-entry program from start to finish and checks what an operator would see and
 * what the program leaves behind. Each test builds an Operator over the fixture's site, feeds it
 * keys and then looks at the screen, the ending and the program chained to. `watched` adds a
 * trace: the hooks that frame a program's life append their names to `calls`, so one string shows
 * which of them ran and in what order. Tests that start more than one program clear `calls`
 * themselves where the exact trace matters.
 */
#include <random>

#include "shell/test_orders.h"
#include "tests/support/key_script.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ShellTest : public OrdersTest {
protected:
    // The program, noting in `calls` each hook that frames its life.
    Program watched(const Variation& vary = {}) {
        // The variation goes first, so that a hook it replaces is still noted. Wrapping before it
        // would lose the note of each hook that a test swaps.
        return orders([this, vary](Shell& shell, Hooks& hooks) {
            if (vary) vary(shell, hooks);
            note("setup ", hooks.program_setup);
            note("open ", hooks.open_files);
            note("error ", hooks.error_hook);
            note("close ", hooks.close_files);
            note("title ", hooks.restore_title);
        });
    }

    std::string calls;

private:
    template <class Hook>
    void note(const char* name, Hook& hook) {
        // The old hook is copied into the closure before the assignment overwrites it. Capturing
        // it by reference would make the new hook call itself without end.
        hook = [this, name, hook] {
            calls += name;
            return hook();
        };
    }
};

TEST_F(ShellTest, ShowsItsFormAndHandsBackToItsCaller) {
    Operator op(site, watched(), {.station = "007", .adjust = [](SharedCommon& common) { common.block[30] = 'x'; }});
    EXPECT_THAT(op.row(1), testing::ContainsRegex("ORDERS +Orders +Station 007"));
    EXPECT_TRUE(op.sees(4, 3, "Order            ____"));
    op.leave("<Esc>");
    EXPECT_EQ(calls, "setup open close title ");
    EXPECT_TRUE(op.sees(10, "Loading next program."));
    EXPECT_EQ(op.chained_to(), "MENU");
    // The program never touches this byte, so finding it here shows that the reserved block is
    // passed through whole.
    EXPECT_EQ(op.common_handed_on().block[30], 'x');
    EXPECT_EQ(op.ending().complaint, "");
}

TEST_F(ShellTest, WithNoNextProgramItJustEnds) {
    // The set-up hook copies return_program to next_program, so a blank caller leaves nothing to
    // chain to.
    Operator op(site, orders(), {.adjust = [](SharedCommon& common) { common.return_program = ""; }});
    op.leave("e");
    EXPECT_FALSE(op.sees("Loading"));
    EXPECT_EQ(op.chained_to() + op.ending().complaint, "");
}

TEST_F(ShellTest, ARefusedStartSkipsToTheWayOutAfterTheSecondSetUp) {
    const std::pair<Hooks::Verdict Hooks::*, const char*> cases[] = {
        {&Hooks::program_setup, "setup setup close title "},
        {&Hooks::open_files, "setup open setup close title "},
    };
    for (const auto& c : cases) {
        calls.clear();
        const Operator op(site, watched([&](Shell& shell, Hooks& hooks) {
                              // Makes the set-up hook run once more before the closing hooks. That
                              // is the second "setup" in both traces, and it comes even when the
                              // first one refused.
                              shell.second_setup_pass = true;
                              hooks.*c.first = [] { return HookStatus::refuse; };
                          }));
        EXPECT_TRUE(op.has_ended());
        EXPECT_EQ(calls, c.second);
    }
}

TEST_F(ShellTest, RaisesItsEventsInOrder) {
    using enum HookEvent;
    // Declared before the Operator, because the hook writes to it for as long as the program
    // lives.
    std::vector<HookEvent> events;
    Operator op(site, orders([&](Shell&, Hooks& hooks) {
                    hooks.event_hook = [&](HookEvent event) {
                        events.push_back(event);
                        return HookStatus::go_on;
                    };
                }));
    op.type("<F1>a1\n<Esc>");
    EXPECT_THAT(events, ElementsAre(before_page_paint, after_page_paint, command_key, idle, before_field, field_done,
                                    before_field, field_escaped, before_page_paint, after_page_paint));
    op.type("<F1>a1<F9><Esc><F4><F9><F2><F9><F3>y");
    EXPECT_EQ(std::ranges::count(events, record_written), 2) << "for the add and the change, not the delete";
}

TEST_F(ShellTest, AProgramThatTakesNoEventsIsStillAskedBeforeEachNewRecord) {
    std::vector<HookEvent> events;
    Operator op(site, orders([&](Shell&, Hooks& hooks) {
                    // Replaces the set-up that asks for idle events, so the hook is called with
                    // `none` instead.
                    hooks.program_setup = Hooks::accept;
                    hooks.event_hook = [&](HookEvent event) {
                        events.push_back(event);
                        // Accepts the first record and refuses the second, which puts the operator
                        // back at the command line with one order stored.
                        return accept_if(events.size() == 1);
                    };
                }));
    EXPECT_TRUE(at_command_line(op.type("<F1>a1<F9>")));
    EXPECT_THAT(events, ElementsAre(HookEvent::none, HookEvent::none));
    EXPECT_EQ(stored(), "A1");
}

TEST_F(ShellTest, WhatDoesNotComeWholeFromTheMenuIsAnError) {
    const Start starts[] = {
        {.handed_over = ""},
        {.handed_over = "not a shared area"},
        {.adjust =
             [](SharedCommon& common) {
                 // The set-up hook that would fill next_program never runs here, so it stays blank
                 // and the error ends up as the complaint.
                 common.next_program = "";
                 common.control_string.text.resize(3);
             }},
    };
    for (const Start& start : starts) {
        calls.clear();
        Operator op(site, watched(), start);
        EXPECT_TRUE(op.sees("Error "));
        op.leave("x");
        EXPECT_EQ(calls, "error close title ");
        EXPECT_THAT(op.ending().complaint, StartsWith("Error "));
    }
    const Operator by_hand(site, orders(), starts[0]);
    EXPECT_TRUE(by_hand.sees("Error 245"));
    EXPECT_TRUE(by_hand.sees("Start it from the menu."));
}

TEST_F(ShellTest, AnErrorIsReportedWithItsFileAndLeavesTheWayTheErrorHookSays) {
    // Opening the orders succeeds and opening the clients then fails, which is why the report
    // names CLIENT.
    std::filesystem::remove(site.data_path() + "CLIENT.IDX");
    Operator op(site, watched([](Shell& shell, Hooks& hooks) {
                    hooks.error_hook = [&] { shell.station.common.next_program = "RESCUE"; };
                }));
    EXPECT_TRUE(op.sees("Error 53"));
    EXPECT_TRUE(op.sees("Station 001   File CLIENT"));
    op.leave("x");
    EXPECT_EQ(calls, "setup open error close title ");
    EXPECT_EQ(op.chained_to(), "RESCUE");
}

TEST_F(ShellTest, AfterOneReportAFailedWayOutIsTriedAgainAtEachKeyUntilEsc) {
    Operator op(site, watched(), {.missing_programs = {"MENU"}});
    EXPECT_TRUE(op.type("<Esc>").sees("File MENU"));
    calls.clear();
    op.type("x");
    EXPECT_FALSE(op.sees("Error"));
    // The earlier x dismissed the report and ran the way out once, which failed. This x runs it a
    // second time, and Esc at the next message ends the program, so the closing hooks are noted
    // twice.
    op.leave("x<Esc>");
    EXPECT_EQ(calls, "close title close title ");
    EXPECT_THAT(op.ending().complaint, StartsWith("Error 75"));
}

TEST_F(ShellTest, ANextProgramThatIsAPathIsNeverStarted) {
    Operator op(site, orders(), {.adjust = [](SharedCommon& common) { common.return_program = "../SH"; }});
    EXPECT_TRUE(op.type("<Esc>").sees("is not the name of a program"));
    op.leave("x<Esc>");
    EXPECT_EQ(op.chained_to(), "");
}

TEST_F(ShellTest, NoKeysRaiseAnErrorOrStopItReadingMore) {
    // Enter and F9 are repeated to be drawn more often than other keys, so that fields and records
    // get finished.
    std::vector<Key> keyboard = parse_keys("0123ayn ./?\n\n\n\n<F9><F9>é");
    for (const NamedKey& named : named_keys()) keyboard.push_back(named.key);
    // The fixed seed gives the same keys each time, so the run number in a failure is enough to
    // repeat it.
    std::mt19937 random(1);
    for (int run = 0; run < 100; ++run) {
        site.settings.day_first = run % 2 == 0;
        std::vector<Key> keys = parse_keys(run % 3 == 0 ? "<F1>" : "<F4><F9>");
        while (keys.size() < 300) keys.push_back(keyboard[random() % keyboard.size()]);
        // Each run has a fresh program on the same site, so orders left by one run are there for
        // the next to find.
        Operator(site, watched()).type(keys);
        ASSERT_FALSE(contains(calls, "error")) << "in run " << run;
    }
}

}  // namespace
}  // namespace jc::test
