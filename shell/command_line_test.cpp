/*
 * Types keys at the command prompt through an Operator and compares rows 24 and 25, or the screen
 * a command leads to, with what is expected. The cases cover the equivalent ways to choose a
 * command, the highlight, a wrong key, and the timing of the hint.
 */
#include "shell/test_orders.h"

namespace jc::test {
namespace {

using namespace std::chrono_literals;
using CommandLineTest = OrdersTest;

constexpr const char* add_description = "Press <Enter> to ADD a new record to this file.";
constexpr const char* hint = "────► Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.";

TEST_F(CommandLineTest, KeysLettersAndTheBarChooseTheSameCommands) {
    add_orders({"A1", "A2", "A3"});
    // An empty search stops at the first record, A1, and F7 then steps to A2, which leaves a
    // neighbour on either side.
    const std::string on_a2 = "<F4><F9><F7>";
    // Three spaces move the highlight from F2 to F6 and five move it to F8, so p then has a
    // highlighted command to choose.
    const std::pair<std::vector<std::string>, const char*> commands[] = {
        {{"<F1>", "a", "A", "0", "<Ins>", "\n"}, "<F9>=Completed"},
        {{"<F4>", "<F8>", "s", "<Tab>\n", "  <Backspace>\n"}, "Enter search info & press <F9>."},
        {{"?", "<End>", "h", on_a2 + "h"}, "About ORDERS"},
        {{"<PgDn>", "<PgUp>", "n", "p", "<Left>\n"}, "Note"},
        {{"<PgDn><PgDn>", "<PgDn>?<Esc>", "<PgDn><F1><Esc>"}, "Quantity"},
        {{on_a2 + "<F2>", on_a2 + "c", on_a2 + "\n"}, "<F9>=Completed"},
        {{on_a2 + "<F3>", on_a2 + "d", on_a2 + ".", on_a2 + "<Del>"}, "Should I delete"},
        {{on_a2 + "s", on_a2 + "n"}, "A3"},
        {{on_a2 + "   p", on_a2 + "     p"}, "A1"},
        {{on_a2 + "p"}, "A2"},  // two commands have this letter, and neither is highlighted
        {{on_a2 + "e"}, "<F1>=Add"},
    };
    // A new Operator for each way keeps the highlight of one from affecting the next.
    for (const auto& [ways, shown] : commands) {
        for (const std::string& keys : ways) EXPECT_TRUE(Operator(site, orders()).type(keys).sees(shown)) << keys;
    }
}

TEST_F(CommandLineTest, DescribesTheHighlightedCommandAndKeepsItOverASearch) {
    add_order("A1");
    Operator op(site, orders());
    EXPECT_TRUE(op.sees(24, 1, "<F1>=Add   <F4>=Search   <Esc>=Exit   <?>=Help   <PgDn>=Nxt pg   <PgUp>=Prv pg"));
    EXPECT_TRUE(op.sees(25, 1, add_description));
    op.type("<Tab>\n<F9>");
    EXPECT_TRUE(op.sees(25, 1, "Press <Enter> to change this record.  "));
    // Moving the bar among the record commands must leave the entry commands highlighted at
    // Search.
    op.type("<Left><Esc>");
    EXPECT_TRUE(op.sees(25, 1, "Press <Enter> to SEARCH for an existing record, to then be changed or deleted."));
}

TEST_F(CommandLineTest, AWrongKeyBeepsAndThrowsAwayWhatWasTypedAhead) {
    Operator op(site, orders());
    // All the keys are waiting when x is refused; were the rest not dropped, they would add a
    // record A1.
    op.type_ahead("x<F1>a1<F9>");
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_TRUE(at_command_line(op));
    EXPECT_EQ(stored(), "");
}

TEST_F(CommandLineTest, TheHintAlternatesUntilTheFirstCommand) {
    Operator op(site, orders());
    op.wait(7000ms);
    EXPECT_TRUE(op.sees(25, 1, add_description));
    op.wait(100ms);
    EXPECT_TRUE(op.sees(25, 1, hint));
    EXPECT_EQ(op.screen().save_screen_row(25)[0].colors, (Colors{30, 0}));
    // The hint came up at 7001 ms and gives way at 14002, just before this wait ends at 14100.
    op.wait(7000ms);
    EXPECT_TRUE(op.sees(25, 1, add_description));
    op.type("<PgDn>").wait(8000ms);
    EXPECT_TRUE(op.sees(25, 1, add_description));
}

TEST_F(CommandLineTest, ASiteCanSwitchTheHintOff) {
    site.settings.hint_off = true;
    Operator op(site, orders());
    op.wait(8000ms);
    EXPECT_TRUE(op.sees(25, 1, add_description));
}

}  // namespace
}  // namespace jc::test
