/*
 * Plays an operator at an order-entry program and checks adding, changing, deleting and stepping
 * by what the screen shows and what the file then holds. A test fills ORDERS, opens an Operator on
 * the program that orders() builds, types key strings such as <F4><F9> and compares stored() with
 * the records expected. A conflict is made by letting a second operator finish its work between
 * two keystrokes of the first. The last tests use single-record mode, which shows its record at
 * once and ends by leaving the program.
 */
#include "shell/test_orders.h"
#include "tests/support/faults.h"

namespace jc::test {
namespace {

using testing::ElementsAre;

// This news is followed by the stored version, on which the change goes on. The one below ends the
// action instead, and neither text contains the other, so a test can tell them apart.
constexpr const char* changed_elsewhere = "Another station changed this record";
constexpr const char* changed_or_gone = "Another station changed or deleted this record";

class RecordOperationsTest : public OrdersTest {
protected:
    // A second operator works on order A1 from start to finish.
    void at_another_station(const std::string& keys) const {
        // The operator is a temporary: this second session is over when the call returns, while
        // the first one still shows what it read before.
        Operator(site, orders(), {.station = "002"}).type("<F4>a1<F9>" + keys);
    }
    // Handed to orders() as a variation, it makes shell_main take the single-record loop instead
    // of the command line.
    static void single_record(Shell& shell, Hooks&) { shell.single_record_mode = true; }
};

TEST_F(RecordOperationsTest, ADuplicateKeyIsRefusedAndTheEntryKept) {
    add_order("A1");
    Operator op(site, orders());
    // Enter on the note, the last field, completes the entry just as F9 does.
    op.type("<F1>a1<PgDn>Rush\n");
    EXPECT_TRUE(op.sees(25, 4, "Record already exists.  Duplicates not allowed.  Press <Esc> to continue."));
    EXPECT_EQ(op.beeps(), 1);
    // The message names Esc, but x ends it too and does not land in the field. Then a2 replaces
    // a1, and the note typed before is still there.
    op.type("xa2<F9>");
    EXPECT_EQ(stored(), "A1 A2:Rush");

    // A key change meets the same refusal. Esc takes away only the message here, so the change is
    // still open for a3.
    op.type("<Esc><F4>a2<F9><F2>a1<F9>");
    EXPECT_TRUE(op.sees(25, duplicate_record_text));
    op.type("<Esc>a3<F9>");
    EXPECT_EQ(stored(), "A1 A3:Rush");
}

TEST_F(RecordOperationsTest, EscWritesNothingAndLeavesRecordModeToo) {
    add_order("A1");
    Operator op(site, orders());
    EXPECT_TRUE(at_command_line(op.type("<F1>a2\n<Esc>")));
    // Esc during a change does not go back to the record shown; it drops a9 and ends record mode
    // as well.
    EXPECT_TRUE(at_command_line(op.type("<F4><F9><F2>a9\n<Esc>")));
    EXPECT_EQ(stored(), "A1");
}

TEST_F(RecordOperationsTest, AHookThatRefusesStopsItsOperationWithoutABeep) {
    add_order("A1");
    using HookSlot = Hooks::Verdict Hooks::*;
    struct Case {
        HookSlot hook;
        const char* keys;
        // A refused write leaves the entry open, a refused search returns to the command line, and
        // a refused change or delete keeps the record shown with its own commands.
        const char* prompt;
    };
    const Case cases[] = {
        {&Hooks::before_insert, "<F1>a2<F9>", "<F9>=Completed"},
        {&Hooks::search_setup, "<F4>", "<F1>=Add"},
        {&Hooks::search_started, "<F4><F9>", "<F1>=Add"},
        {&Hooks::before_change, "<F4><F9><F2>", "<F2>=Chg"},
        {&Hooks::before_update, "<F4><F9><F2>a2<F9>", "<F9>=Completed"},
        {&Hooks::before_delete, "<F4><F9><F3>y", "<F2>=Chg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The operator .* binds less tightly than the dot, so this reads hooks.*(c.hook) and
        // replaces just the one slot that the case names.
        Operator op(site, orders([&](Shell&, Hooks& hooks) { hooks.*c.hook = [] { return HookStatus::refuse; }; }));
        EXPECT_TRUE(op.type(c.keys).sees(24, c.prompt));
        EXPECT_EQ(op.beeps(), 0);
        EXPECT_EQ(stored(), "A1");
    }
}

TEST_F(RecordOperationsTest, OnlyAYesDeletes) {
    add_orders({"A1", "A2"});
    Operator op(site, orders());
    // Neither x nor Enter counts as an answer, so the question must still be standing afterwards.
    op.type("<F4><F9><F3>x\n");
    EXPECT_TRUE(op.sees(25, 24, "Should I delete this record? (Y/N)"));
    // The 34 characters from column 24 end in column 57; one column stays blank and the cursor
    // waits in 59.
    EXPECT_TRUE(op.is_at(25, 59));
    EXPECT_TRUE(shows(op.type("n<F3><Esc>"), "A1"));
    EXPECT_EQ(stored(), "A1 A2");
    op.type("<F3>y");
    EXPECT_EQ(stored(), "A2");
}

TEST_F(RecordOperationsTest, AfterADeleteOrAKeyChangeShowsTheNearestMatchTheWayItWasGoing) {
    struct Case {
        const char* what;
        const char* keys;
        std::string shown;  // empty: back at the command line
    };
    // In "forward", the search of b shows B1, F5 goes to B2, and deleting that gives B3. From B3
    // nothing follows within the search, so B2 is expected. A record whose new key still matches
    // is itself shown: B3 renamed to B0 gives B0, while B2 renamed to C1 has left the search and
    // gives B3.
    const Case cases[] = {
        {"forward", "b<F9><F5><F3>y", "B3"},
        {"forward from the file's first", "<F9><F3>y", "B1"},
        {"forward from its last", "b<F9><F5><F5><F3>y", "B2"},
        {"backward", "b<F9><F5><F5><F6><F3>y", "B1"},
        {"backward from its first", "<F9><F5><F6><F3>y", "B1"},
        {"the only match", "a<F9><F3>y", ""},
        {"the only match, and last", "b3<F9><F3>y", ""},
        {"key kept", "b<F9><F5><F2><F9>", "B2"},
        {"moved away", "b<F9><F5><F2>c1<F9>", "B3"},
        {"the last moved away", "b<F9><F5><F5><F2>c1<F9>", "B2"},
        {"the last moved within the search", "b<F9><F5><F5><F2>b0<F9>", "B0"},
        {"the only match moved away", "b3<F9><F2>c1<F9>", ""},
        {"backward from the search's first", "b<F9><F5><F6><F3>y", "B2"},
        {"backward from the search's first, moved within it", "b<F9><F5><F6><F2>b4<F9>", "B4"},
    };
    // A record beyond the search is no neighbour to come back to: the nearest match lies the other way.
    for (const bool beyond : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (beyond ? ", a record beyond" : ""));
            // The cases delete and rename records, so each one starts from a newly filled file.
            site.remove("ORDERS", "");
            add_orders({"A1", "B1", "B2", "B3"});
            if (beyond) add_order("D1");
            Operator op(site, orders());
            op.type("<F4>").type(c.keys);
            EXPECT_TRUE(c.shown.empty() ? at_command_line(op) : shows(op, c.shown));
        }
    }
}

TEST_F(RecordOperationsTest, AfterADeleteOrAKeyChangeTheNearestMatchIsLookedForBothWaysPastRecordsNotShown) {
    struct Case {
        const char* what;
        const char* keys;
        const char* shown;
    };
    // After B3 is deleted, only the archived B9 lies ahead, so the match expected is B1, the other
    // way. After B1 is deleted, B0 is just as hidden and B3 is expected.
    const Case cases[] = {
        {"the first deleted, after no previous one", "<F9><F6>\n<F3>y", "B3"},
        {"the last deleted", "<F9><F5><F3>y", "B1"},
        {"the last deleted, after no next one", "<F9><F5><F5>\n<F3>y", "B1"},
        {"the last moved within the search", "<F9><F5><F2>b4<F9>", "B4"},
        {"the first moved within the search", "<F9><F6>\n<F2>b2<F9>", "B2"},
    };
    // The search of B finds B1 and B3; B0 and B9 stand in its range but are not shown. Beyond the range the file may
    // end, or go on.
    const Variation hide_archived = [](Shell& shell, Hooks& hooks) {
        hooks.search_filter = [&shell] {
            return shell.form.field_value(order_note).view().starts_with("archived") ? HookStatus::refuse
                                                                                     : HookStatus::go_on;
        };
    };
    // The search gives up in two places, at the end of the file and at the first key out of range.
    // Running the cases with and without A1 and D1 covers both.
    for (const bool beyond : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (beyond ? ", records beyond" : ""));
            site.remove("ORDERS", "");
            if (beyond) add_order("A1");
            add_order("B0", "archived");
            add_orders({"B1", "B3"});
            add_order("B9", "archived");
            if (beyond) add_order("D1");
            Operator op(site, orders(hide_archived));
            op.type("<F4>b").type(c.keys);
            EXPECT_TRUE(shows(op, c.shown));
        }
    }
}

TEST_F(RecordOperationsTest, AfterAConflictTheChangeStartsAfreshOnTheStoredVersion) {
    add_order("A1", "first");
    std::vector<std::string> changed_from;
    Operator op(site, orders([&](Shell& shell, Hooks& hooks) {
                    hooks.before_change = [&] {
                        // The hook runs at each start of a change, so the list shows which stored
                        // version each start was based on.
                        changed_from.emplace_back(trim(Record<OrderRecord>(shell.records.old_record).note));
                        return HookStatus::go_on;
                    };
                }));
    op.type("<F4><F9><F2><PgDn>mine");
    // The other station saves after "mine" is typed but before the Enter that would write it.
    at_another_station("<F2><PgDn>theirs\n");
    EXPECT_TRUE(op.type("\n").sees(changed_elsewhere));
    EXPECT_EQ(stored(), "A1:theirs");

    // The space ends the news, and the change is back at the first field with their note in the
    // form. Only the client is altered now, so "theirs" must survive the save.
    op.type(" \n<Down>city<F9>");
    EXPECT_TRUE(shows(op, "A1"));
    EXPECT_EQ(stored(), "A1:theirs");
    EXPECT_EQ(site.find<OrderRecord>("ORDERS").client.text(), "CITY");
    EXPECT_THAT(changed_from, ElementsAre("first", "theirs"));
}

TEST_F(RecordOperationsTest, ARewriteThatChangedNothingIsNoConflict) {
    add_order("A1");
    Operator op(site, orders());
    op.type("<F4><F9><F2><PgDn>mine");
    // F2 and F9 with nothing typed write the same contents back. A conflict depends on the
    // contents of the record, not on whether someone wrote it.
    at_another_station("<F2><F9>");
    EXPECT_TRUE(shows(op.type("\n"), "A1"));
    EXPECT_EQ(stored(), "A1:mine");
}

TEST_F(RecordOperationsTest, ARecordChangedOrDeletedElsewhereIsNeverMovedDeletedOrRevivedUnseen) {
    struct Case {
        const char* theirs;
        const char* mine;
        const char* left;
        bool single = false;  // single-record mode, which shows the record at once and leaves after the news
    };
    // An edit that keeps the key could start afresh on the stored version. These cases would move
    // or delete a record that the operator has not seen in its present state, or write one that is
    // gone, so the action is dropped.
    const Case cases[] = {
        {"<F2><PgDn>theirs\n", "<F2>a9<F9>", "A1:theirs A2"},
        {"<F2><PgDn>theirs\n", "<F3>y", "A1:theirs A2"},
        {"<F3>y", "<F2><PgDn>mine\n", "A2"},
        {"<F3>y", "<F3>y", "A2"},
        {"<F3>y", "<PgDn>mine\n", "A2", true},
    };
    // A program of one record whose save reads it afresh answers that it is not found once it is gone.
    const Variation rereading_single_record = [](Shell& shell, Hooks& hooks) {
        single_record(shell, hooks);
        // The capture keeps a copy of the operation set so far. Calling hooks.main_file_op from
        // inside its own replacement would recurse without end.
        hooks.main_file_op = [write = hooks.main_file_op](KeyedFileOp op) {
            const FileStatus status = write(op);
            return op == KeyedFileOp::update && status == FileStatus::changed_since_read ? FileStatus::not_found
                                                                                         : status;
        };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theirs) + " then " + c.mine + (c.single ? " in single-record mode" : ""));
        site.remove("ORDERS", "");
        add_orders({"A1", "A2"});
        Operator op(site, orders(c.single ? rereading_single_record : Variation()));
        if (!c.single) op.type("<F4><F9>");
        at_another_station(c.theirs);
        EXPECT_TRUE(op.type(c.mine).sees(changed_or_gone));
        // The action is dropped: the change's prompt and the field's hint go from behind the news.
        EXPECT_EQ(op.row(24) + op.row(25), blanks(160));
        // With no command line to go back to, the key that ends the news also ends the program.
        if (c.single) {
            op.leave(" ");
            EXPECT_EQ(op.chained_to(), "MENU");
        } else {
            EXPECT_TRUE(at_command_line(op.type(" ")));
        }
        EXPECT_EQ(stored(), c.left);
    }
}

TEST_F(RecordOperationsTest, SingleRecordModeMakesItsRecordChangesItAndLeaves) {
    Operator first(site, orders(single_record));
    EXPECT_THAT(site.records("ORDERS"), ElementsAre()) << "the record is made by its first save";
    first.leave("a1\n3/15/24<F9>");
    EXPECT_EQ(first.chained_to(), "MENU");

    Operator second(site, orders(single_record));
    EXPECT_TRUE(second.sees(4, 20, "A1"));
    second.leave("a2\n<Esc>");
    EXPECT_EQ(stored(), "A1");
}

TEST_F(RecordOperationsTest, SingleRecordModeLeavesAnEmptyFileEmptyUnlessASaveGoesThrough) {
    Operator(site, orders(single_record)).leave("a1\n<Esc>");
    EXPECT_THAT(site.records("ORDERS"), ElementsAre());
    {
        FillingDisk disk;
        Operator op(site, orders(single_record));
        // The disk fills up only once the form is open, so that the save is what fails.
        disk.fill_after(0);
        EXPECT_TRUE(op.type("a1\n3/15/24<F9>").sees("The disk is full"));
        // Enter ends the message, and the failed write has ended the change, so the program leaves
        // without another try.
        op.leave("\n");
    }
    EXPECT_THAT(site.records("ORDERS"), ElementsAre()) << "a failed save leaves the file as it was";
}

TEST_F(RecordOperationsTest, SingleRecordModeShowsTheRecordThatAnotherStationMadeMeanwhile) {
    Operator op(site, orders(single_record));
    // Both sessions opened on an empty file, so both first saves are inserts, and station 002 gets
    // there first.
    Operator(site, orders(single_record), {.station = "002"}).leave("a1\n3/15/24<PgDn>theirs<F9>");
    EXPECT_TRUE(op.type("a1\n3/16/24<F9>").sees(changed_elsewhere));
    op.type("\n");
    EXPECT_TRUE(op.sees(5, 20, "03-15-24"));
    // The entry of the 16th has given way to the stored 15th. This save updates their record, so
    // only the note becomes "mine".
    op.leave("<PgDn>mine<F9>");
    EXPECT_EQ(stored(), "A1:mine");
    EXPECT_EQ(site.find<OrderRecord>("ORDERS").day.text(), "15");
}

TEST_F(RecordOperationsTest, SingleRecordModeRefusesADuplicateKeyAndKeepsTheEntry) {
    add_orders({"A1", "A2"});
    Operator op(site, orders(single_record));
    EXPECT_TRUE(op.type("a2<F9>").sees(25, duplicate_record_text));
    op.type("<Esc>");
    EXPECT_TRUE(op.sees(4, 20, "A2"));
    op.leave("a3<F9>");
    // A3 is the former A1, changed in its place, which is why it still stands before A2.
    EXPECT_EQ(stored(), "A3 A2");
}

TEST_F(RecordOperationsTest, SingleRecordModeDoesNotOverwriteAnotherStation) {
    add_order("A1");
    Operator op(site, orders(single_record));
    at_another_station("<F2><PgDn>theirs\n");
    EXPECT_TRUE(op.type("<PgDn>mine\n").sees(changed_elsewhere));
    // The space ends the news, and Esc then leaves without writing anything over their note.
    op.leave(" <Esc>");
    EXPECT_EQ(stored(), "A1:theirs");
}

}  // namespace
}  // namespace jc::test
