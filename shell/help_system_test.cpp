/*
 * Drives the orders program by keystrokes and checks the screen, the cursor and the stored
 * records. The tests open the windows in the middle of an edit, at the command line and at the
 * delete question, and check that only a chosen result reaches a field and that the interrupted
 * work goes on.
 */
#include "runtime/plain_file.h"
#include "shell/test_orders.h"

namespace jc::test {
namespace {

using HelpSystemTest = OrdersTest;

TEST_F(HelpSystemTest, ShowsTheHintTheTopicAndTheLimitsAndThenGoesOnWithTheEdit) {
    // The first line under [6] is the hint on row 25; the second is looked for only once the
    // window is open.
    replace_file("./ORDERS.HLP", "[general]\nKeeps orders.\n[6]\nHow many.\nHalves count.\n");
    Operator op(site, orders());
    EXPECT_TRUE(op.type("?").sees("Keeps orders."));
    op.type(" <F1>a1\n<Down>\n1");
    EXPECT_TRUE(op.sees(25, "How many."));
    op.type("?");
    EXPECT_TRUE(op.sees("Halves count."));
    EXPECT_TRUE(op.sees("From 0 to 500."));
    // The 1 typed before the window opened is still in the edit, so the 2 makes it 12.
    op.type(" 2<Up>");
    EXPECT_TRUE(op.sees(7, 20, " 12.00"));
    EXPECT_FALSE(op.sees("How many."));
}

TEST_F(HelpSystemTest, WithoutAHelpFileOrACodeListTheFieldsLimitsAreStillShown) {
    Operator op(site, orders());
    EXPECT_TRUE(op.type("<F1>?").sees("Required.  Up to 4 characters."));
    // With no code list for this field, F4 shows the same window as the help key.
    EXPECT_TRUE(op.type(" <F4>").sees("Required.  Up to 4 characters."));
}

TEST_F(HelpSystemTest, AChosenCodeEndsTheFieldAndMeetsItsRuleLikeATypedOne) {
    Operator op(site, orders([](Shell& shell, Hooks& hooks) {
                    // Refuses 0100 in whichever field it is stored. The first choice therefore
                    // beeps once and leaves the cursor at row 6, while 0200 passes and moves it to
                    // row 7.
                    hooks.after_field_add = [&](int field) {
                        return accept_if(shell.form.field_value(field) != "0100");
                    };
                }));
    op.type("<F1>a1\n<Down>ci<F4>");
    EXPECT_TRUE(op.sees("0300  Copperleaf Coffee"));
    op.type("<Esc>ty");
    EXPECT_TRUE(op.sees(6, 20, "CITY"));
    op.type("<F8>\n");
    EXPECT_TRUE(op.is_at(6, 20));
    EXPECT_EQ(op.beeps(), 1);
    op.type("<F4><Down>\n");
    EXPECT_TRUE(op.sees(6, 20, "0200"));
    EXPECT_TRUE(op.is_at(7, 20));
}

TEST_F(HelpSystemTest, ThePopUpHandsItsResultToAFieldAndToNothingElse) {
    Operator op(site, orders());
    EXPECT_TRUE(op.type("<Alt-C>").sees("Calculator"));
    EXPECT_TRUE(at_command_line(op.type("1+1\n")));
    // Esc in the pop-up returns nothing, so the 4 survives and 2 follows it. The later result, 7.5
    // * 40 = 300, replaces the 42 and is saved as 300.00.
    op.type("<F1>a1\n<Down>\n4<F12><Esc>2");
    EXPECT_TRUE(op.sees(7, 20, "42  "));
    op.type("<F12>7.5*40\n<F9>");
    EXPECT_EQ(site.find<OrderRecord>("ORDERS").quantity.text(), "300.00");
}

TEST_F(HelpSystemTest, WindowsAtTheDeleteQuestionStoreNothing) {
    add_order("A1", "Rush");
    const auto before = site.records("ORDERS");
    Operator op(site, orders());
    op.type("<F4>a1<F9><F3>? <F4> <F12>1+1\n");
    // Column 59 is where confirm_delete reads its answer, so the question is still waiting after
    // all three windows.
    EXPECT_TRUE(op.is_at(25, 59));
    op.type("n");
    EXPECT_TRUE(shows(op, "A1"));
    op.type("<F2><F9>");
    EXPECT_EQ(site.records("ORDERS"), before);
}

TEST_F(HelpSystemTest, WindowsLeaveTheScreensThatAProgramHasSavedAlone) {
    for (const int slot : {2, Form::window_slot}) {
        Operator op(site, orders([slot](Shell& shell, Hooks& hooks) {
                        hooks.after_field_add = [&shell, slot](int field) {
                            // Saves after the first field and restores after the client, with a
                            // help window and a pop-up opened in between. Finding 03-15-24 on row
                            // 5 shows that neither window overwrote the slot.
                            if (field == order_code) shell.form.save_page_screen(slot);
                            if (field == order_client) shell.form.restore_page_screen(slot);
                            return HookStatus::go_on;
                        };
                    }));
        op.type("<F1>a1\n7\n? <F12><Esc><Down>\n");
        EXPECT_TRUE(op.sees(5, 20, "03-15-24")) << slot;
    }
}

}  // namespace
}  // namespace jc::test
