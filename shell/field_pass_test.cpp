/*
 * Enters orders through the shell and checks the cursor, the screen, the beeps and the stored
 * records. The cases follow a pass through both pages, then refusals, moves by row and page, F10,
 * and the hooks that can steer or interrupt an edit. Hooks are installed by a function handed to
 * orders(), and their counters are read once the keys have been typed.
 */
#include "shell/test_orders.h"

namespace jc::test {
namespace {

using testing::ElementsAre;

class FieldPassTest : public OrdersTest {
protected:
    // Five Enters pass the code, month, day, year and client, which leaves the cursor at the
    // quantity in row 7.
    static constexpr const char* to_quantity = "<F1>a1\n\n\n\n\n";
};

TEST_F(FieldPassTest, TakesBothPagesAndStoresEachEntryInItsNormalForm) {
    Operator op(site, orders());
    op.type("<F1>");
    EXPECT_TRUE(op.sees(5, 20, "03-15-24"));
    EXPECT_TRUE(op.sees(24, 5, entry_prompt));
    // The slashes end the month and the day, and Enter keeps the default year. The entries are
    // stored as 020924, 0100 and 7.50.
    op.type("a1\n2/9/\n100\n7.5\n");
    EXPECT_TRUE(op.sees(4, 3, "Note"));
    EXPECT_TRUE(op.sees(24, entry_prompt));
    op.type("Rush\n");
    EXPECT_THAT(site.records("ORDERS"), ElementsAre("A1  0209240100  7.50      Rush        0315"));
    EXPECT_TRUE(op.sees(4, 3, "Order                "));
    EXPECT_TRUE(op.is_at(4, 20));
}

TEST_F(FieldPassTest, ADayFirstSiteEntersAndShowsTheDayFirstButStoresTheSame) {
    site.settings.day_first = true;
    Operator op(site, orders());
    op.type("<F1>");
    EXPECT_TRUE(op.sees(5, 20, "15-03-24"));
    // The day comes first on the keyboard, yet the record holds 022924. Up from the year in column
    // 26 must reach the month in column 23, not the day.
    op.type("a1\n29/2/");
    EXPECT_TRUE(op.is_at(5, 26));
    op.type("<Up>");
    EXPECT_TRUE(op.is_at(5, 23));
    op.type("<F9>");
    EXPECT_THAT(site.records("ORDERS"), ElementsAre("A1  022924" + blanks(28) + "0315"));
    op.type("<Esc><F4><F9><PgDn>");
    EXPECT_TRUE(op.sees(3, 72, "15-03"));
}

TEST_F(FieldPassTest, PastMidnightTheDefaultDateStaysAndTheStampMovesOn) {
    Operator op(site, orders());
    // The clock passes midnight after the operator has started: the order keeps its default date
    // of March 15, while the stamp read during entry says April 1.
    op.clock = {2024, 4, 1, 0, 5};
    op.type("<F1>a1<F9>");
    EXPECT_THAT(site.records("ORDERS"), ElementsAre("A1  031524" + blanks(28) + "0401"));
}

TEST_F(FieldPassTest, ARefusedEntryStaysInItsFieldAndStopsCompletion) {
    struct Case {
        const char* keys;
        int row, column;
        const char* shown;
        int beeps;
    };
    // A 30 is accepted as a day and refused only with the year, as February has no such date. In
    // the last case the first beep comes on leaving with Up and the second when F9 runs into the
    // same text again.
    const Case cases[] = {
        {"<F9>", 4, 20, "    ", 1},
        {"a1\n13<F9>", 5, 20, "13", 1},
        {"a1\n2/30<F9>", 5, 26, "24", 1},  // the whole date is judged at its year
        {"a1\n\n <F9>", 5, 23, "  ", 0},   // an empty day is simply the next thing to type
        {"a1\n\n\n\n\n501<F9>", 7, 20, "501.00", 1},
        {"a1\n\n\n\n\nlots<PgDn>", 7, 20, "lots", 1},
        {"a1\n\n\n\n\nlots<Up><F9>", 7, 20, "lots", 2},  // backing out does not smuggle it in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Operator op(site, orders());
        op.type("<F1>").type(c.keys);
        EXPECT_TRUE(op.is_at(c.row, c.column));
        EXPECT_TRUE(op.sees(c.row, c.column, c.shown));
        EXPECT_EQ(op.beeps(), c.beeps);
    }
    EXPECT_EQ(stored(), "");
}

TEST_F(FieldPassTest, CompletionStillRunsEveryRuleAndAQuietRefusalDoesNotBeep) {
    std::vector<int> ruled;
    Operator op(site, orders([&](Shell& shell, Hooks& hooks) {
                    hooks.after_field_add = [&](int field) {
                        ruled.push_back(field);
                        const bool missing = field == order_client && shell.form.field_value(field).is_blank();
                        return missing ? HookStatus::refuse_quietly : HookStatus::go_on;
                    };
                }));
    // F9 runs rules 1 to 5, and the blank client in field 5 is refused without a beep.
    op.type("<F1>a1<F9>");
    EXPECT_TRUE(op.is_at(6, 20));
    EXPECT_EQ(op.beeps(), 0);
    // Typing the client runs rule 5 a second time and then 6 to 10; the search that follows adds
    // none.
    op.type("x<F9><Esc><F4><F9>");
    EXPECT_THAT(ruled, ElementsAre(1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10)) << "and none in the search";
}

TEST_F(FieldPassTest, ARefusedDisplayFieldSendsTheOperatorBackToOneThatCanBeTyped) {
    Operator op(site, orders([](Shell& shell, Hooks& hooks) {
                    hooks.after_field_add = [&](int field) {
                        return accept_if(field != order_total || !shell.form.field_value(order_quantity).is_blank());
                    };
                }));
    // The blank quantity passes its own check, and the rule refuses at the total. The total takes
    // no typing, so the cursor returns to the quantity beside it.
    op.type("<F1>a1<F9>");
    EXPECT_TRUE(op.is_at(7, 20));
    EXPECT_EQ(op.beeps(), 1);
    op.type("1<F9>");
    EXPECT_EQ(stored(), "A1");
}

TEST_F(FieldPassTest, MovesByRowAndByPage) {
    Operator op(site, orders());
    // Down in the month skips the day and year on the same row and stops at the client.
    op.type("<F1>a1\n<Down>");
    EXPECT_TRUE(op.is_at(6, 20));
    op.type("<PgDn>");
    EXPECT_TRUE(op.sees(4, 3, "Note"));
    op.type("<Up>");
    EXPECT_TRUE(op.is_at(7, 20)) << "past the total, which cannot be typed";
    // Enter crosses to the second page again, and PgUp goes to the first field of the page before,
    // not back to the quantity.
    op.type("\n<PgUp>");
    EXPECT_TRUE(op.sees(4, 3, "Order            A1"));
    EXPECT_TRUE(op.is_at(4, 20));
}

TEST_F(FieldPassTest, APageTurnsOnlyWithTheProgramsLeaveAndNeverDownFromARefusedField) {
    int asked = 0;
    Operator op(site, orders([&](Shell&, Hooks& hooks) {
                    hooks.event_hook = [&](HookEvent event) {
                        asked += event == HookEvent::page_key;
                        return HookStatus::go_on;
                    };
                }));
    // A quantity of 999 is refused, so the page event must not be raised at all.
    op.type(to_quantity).type("999<PgDn>");
    EXPECT_EQ(asked, 0);
    // The value is good and the program is asked once, but its go_on turns no page and the cursor
    // stays.
    op.type("9<PgDn>");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(op.sees(7, 20, "  9.00"));
    EXPECT_TRUE(op.is_at(7, 20));
    // The same holds while a stored record is being viewed.
    op.type("<F9><Esc><F4><F9><PgDn>");
    EXPECT_TRUE(op.sees(4, 3, "Order"));
}

TEST_F(FieldPassTest, F10OffersTheLastCompletedPass) {
    Operator op(site, orders());
    op.type("<F1>a1\n<Down>abc<F10>");
    EXPECT_TRUE(op.sees(6, 20, "    ")) << "there has been none";
    // CITY comes from a completed pass. The later pass with "left" ends in Esc, so F10 must still
    // offer CITY, and it then moves on to the quantity.
    op.type("<Up>city<F9>a2\n<Down>left\n<Esc><F1>a3\n<Down><F10>");
    EXPECT_TRUE(op.sees(6, 20, "CITY"));
    EXPECT_TRUE(op.is_at(7, 20));
}

TEST_F(FieldPassTest, AProgramKeyInterruptsTheEditAndEndsNothing) {
    int pressed = 0;
    Operator op(site, orders([&](Shell& shell, Hooks& hooks) {
                    shell.pass.program_keys = {keys::f2};
                    hooks.event_hook = [&](HookEvent event) {
                        pressed += event == HookEvent::program_key;
                        return HookStatus::go_on;
                    };
                }));
    // F2 falls between the two characters of the code; a restarted edit would not give A1.
    op.type("<F1>a<F2>1<F9>");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(stored(), "A1");
}

TEST_F(FieldPassTest, AHiddenFieldIsStoredButNeverShown) {
    Operator op(site, orders([](Shell& shell, Hooks& hooks) {
                    hooks.event_hook = [&](HookEvent) {
                        // One decimal on this text field is what hides it, and the hook sets it
                        // again at each event.
                        shell.form[order_code].decimals = 1;
                        return HookStatus::go_on;
                    };
                }));
    EXPECT_FALSE(op.type("<F1>zq").sees("ZQ"));
    EXPECT_FALSE(op.type("\n").sees("ZQ"));
    op.type("<F9>");
    EXPECT_EQ(stored(), "ZQ");
}

}  // namespace
}  // namespace jc::test
