/*
 * Checks which records a search shows: those within the key range, those that meet a criterion,
 * and those that a program's filter lets through. It also checks what stays behind between
 * searches and how typed-ahead keys are treated.
 */
#include "shell/test_orders.h"

namespace jc::test {
namespace {

class SearchTest : public OrdersTest {
protected:
    SearchTest() {
        add_order("A1", "Rush job");
        add_order("B1", "no hurry");
        add_order("B2", "a RUSH too");
        add_order("C1");
    }
};

TEST_F(SearchTest, MatchesStayWithinTheKeyAskedForAndBrowsingDoesNot) {
    add_order("AB");  // holds the B that is searched for, but does not begin with it
    Operator op(site, orders());
    EXPECT_TRUE(shows(op.type("<F4>b<F9>"), "B1"));
    EXPECT_TRUE(op.type("<F6>").sees("There is no previous record."));
    EXPECT_TRUE(shows(op.type(" "), "B1"));
    EXPECT_TRUE(op.type("<F5><F5>").sees("There is no next record."));
    EXPECT_TRUE(shows(op.type(" "), "B2"));
    EXPECT_TRUE(shows(op.type("<F7>"), "C1"));
    // From C1 the three steps back are B2, B1 and AB, so browsing passes over the edge of the
    // search of b.
    EXPECT_TRUE(shows(op.type("<F8><F8><F8>"), "AB"));
}

TEST_F(SearchTest, ACriterionMatchesAnywhereInItsFieldInEitherCase) {
    Operator op(site, orders());
    EXPECT_TRUE(shows(op.type("<F4><PgDn>rush<F9>"), "A1")) << "back on the first page";
    EXPECT_TRUE(shows(op.type("<F5>"), "B2"));
    EXPECT_TRUE(op.type("<PgDn>").sees(4, 20, "a RUSH too"));
}

TEST_F(SearchTest, SaysSoWhenNothingMatchesAndKeepsNothingOfTheLastRecord) {
    Operator op(site, orders());
    op.type("<F4>c<F9><Esc><F4>b\n4<F9>");
    EXPECT_TRUE(op.sees(25, 18, "Record not found.  Press any key to continue."));
    EXPECT_TRUE(at_command_line(op.type("x")));
    // A blank search finds A1, so neither the b nor the 4 of the failed one is still in force.
    EXPECT_TRUE(shows(op.type("<F4><F9>"), "A1"));
}

TEST_F(SearchTest, TheProgramCanHideRecordsAndShortenOneSearch) {
    Operator op(site, orders([](Shell& shell, Hooks& hooks) {
                    shell.search.search_field_count = 1;
                    hooks.search_filter = [&] { return accept_if(shell.form.field_value(order_code) != "B1  "); };
                }));
    EXPECT_TRUE(shows(op.type("<F4>\n"), "A1"));
    // B1 is passed over, so the filter applies to browsing too.
    EXPECT_TRUE(shows(op.type("<F7>"), "B2"));
    // Enter now moves on to the second field, as the limit of one field was used up by the first
    // search.
    EXPECT_TRUE(op.type("<Esc><F4>\n").is_at(5, 20));
}

TEST_F(SearchTest, AStepAfterAPauseSeesTheFileAsItIsNow) {
    add_order("C2", "wanted");  // the search reads it in one batch with the next two
    add_order("C3", "wanted");
    add_order("C5", "wanted");
    Operator op(site, orders());
    EXPECT_TRUE(shows(op.type("<F4><PgDn>wanted<F9>"), "C2"));
    // C3 goes after it was read ahead. A step served from the old batch would show C3, or miss C4
    // and show C5.
    site.remove("ORDERS", "C3");
    add_order("C4", "wanted");
    EXPECT_TRUE(shows(op.type("<F5>"), "C4"));
}

TEST_F(SearchTest, EscStopsALongSearchAndLeavesOtherKeysWaiting) {
    Operator op(site, orders());
    op.tick = std::chrono::milliseconds(10);
    // The search takes Esc from behind <F1>d1, and these keys then open a new record and fill in
    // its code.
    op.type_ahead("<F4><PgDn>nowhere<F9><F1>d1<Esc>");
    EXPECT_TRUE(op.sees(24, entry_prompt));
    EXPECT_TRUE(op.sees(4, 20, "D1"));

    op.type("<Esc><F4><PgDn>job<F9>").type_ahead("<F5><Esc>");
    EXPECT_TRUE(at_command_line(op)) << "stopping a step ends record mode";
}

}  // namespace
}  // namespace jc::test
