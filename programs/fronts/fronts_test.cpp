/*
 * Runs the two hand-over programs and checks where they chain to and what they leave in the shared
 * area for the next program. Programs named in `missing_programs` cannot be started, which is how
 * the error paths are reached. The month-end run takes two starts, so its test feeds the area from
 * the first into the second.
 */
#include "programs/fronts/fronts.h"

#include <gmock/gmock.h>

#include "site/menu.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::StartsWith;

// Marks the call as a month-end one, the kind that MACRUN accepts on its first pass.
void for_month_end(SharedCommon& common) {
    common.control_string.set(ControlOption::call_kind, ControlString::month_end_call);
}

int option(const Operator& op, ControlOption which) {
    return op.common_handed_on().control_string.code(which);
}

TEST(MacRun, StartsTheOptionProgramAndOnItsReturnTheMonthEnd) {
    const TestSite site;
    const Operator first(site, run_macrun, {.adjust = for_month_end});
    EXPECT_EQ(first.chained_to(), "TSYROPTS");
    EXPECT_EQ(first.common_handed_on().next_program, "MACRUN");
    EXPECT_EQ(first.common_handed_on().run_option, "1LOOP");
    EXPECT_EQ(option(first, ControlOption::options_flag_1), 1);
    EXPECT_EQ(option(first, ControlOption::options_flag_2), 1);

    // Stands for the option program coming back: the area is handed over as it was left, and
    // "1LOOP" in it selects the second pass.
    const Operator second(site, run_macrun, {.handed_over = first.common_handed_on().encode()});
    EXPECT_EQ(second.chained_to(), "JCFEOM");
    EXPECT_EQ(second.common_handed_on().run_option, "M");
    EXPECT_EQ(second.common_handed_on().program_name, "MACRUN");
}

TEST(MacRun, SendsAnyOtherCallBack) {
    const TestSite site;
    const Operator op(site, run_macrun,
                      {.adjust = [](SharedCommon& common) { common.control_string.set(ControlOption::call_kind, 3); }});
    EXPECT_TRUE(op.sees("INVALID CALL"));
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_EQ(op.chained_to(), "MENU");
    // The call kind is cleared before the return, so the menu does not get the invalid call back.
    EXPECT_EQ(option(op, ControlOption::call_kind), 0);
}

TEST(MacRun, ReportsAnErrorAndReturnsWithTheCallCancelled) {
    const TestSite site;
    // Each option fails at another step: "1" on starting the option program, "1LOOP" on starting
    // the month end, and the empty one before either is tried.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "File TSYROPTS"}, {"1LOOP", "File JCFEOM"}, {"", "Error 245"}};
    for (const auto& [run_option, report] : cases) {
        Operator op(site, run_macrun,
                    {.option = run_option, .adjust = for_month_end, .missing_programs = {"TSYROPTS", "JCFEOM"}});
        EXPECT_TRUE(op.sees(report));
        op.leave(" ");
        EXPECT_EQ(op.chained_to(), "MENU");
        // The first error also turns `next_program` back to the menu, in place of the program that
        // could not be started.
        EXPECT_EQ(op.common_handed_on().next_program, "MENU");
        EXPECT_EQ(option(op, ControlOption::call_kind), 0);
    }
}

TEST(MacRun, GivesUpOnAMissingMenuAfterTwoTriesOrAtEsc) {
    const TestSite site;
    const Start stranded{.adjust = for_month_end, .missing_programs = {"TSYROPTS", "MENU"}};
    Operator patient(site, run_macrun, stranded);
    // Three reports, one key for each: the missing option program, then the missing menu twice.
    // The third error ends the run.
    patient.leave("xxx");
    EXPECT_EQ(patient.ending().complaint, "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***");

    Operator impatient(site, run_macrun, stranded);
    // The first key passes the report on the option program; Esc at the second ends the run with
    // the menu's own error.
    impatient.leave("x<Esc>");
    EXPECT_THAT(impatient.ending().complaint, StartsWith("Error 75"));
}

TEST(CatFront, StartsTheChangeProgram) {
    const TestSite site;
    EXPECT_EQ(Operator(site, run_catfront).chained_to(), "JCUBCAT1");
}

TEST(CatFront, SaysThatItIsMissingAndAtEscReturnsTheSharedAreaUnchanged) {
    const TestSite site;
    const std::string handed_over = shared_common_for(site.settings, {site.data_path(), "001", "", "1"}).encode();
    Operator op(site, run_catfront, {.handed_over = handed_over, .missing_programs = {"JCUBCAT1"}});
    EXPECT_EQ(op.beeps(), 1);
    op.type("x\n<F1>");
    // Keys other than Esc are ignored without a sound; the one beep came with the message.
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_TRUE(op.sees(12, 2, "Billing Category change program missing.  Press <Esc> to return to the menu."));
    op.leave("<Esc>");
    EXPECT_EQ(op.chained_to(), "MENU");
    // CATFRONT changes nothing in the shared area, so the menu gets back byte for byte what was
    // handed over.
    EXPECT_EQ(op.common_handed_on().encode(), handed_over);
}

TEST(CatFront, WithoutAnOptionReturnsAtOnce) {
    const TestSite site;
    EXPECT_EQ(Operator(site, run_catfront, {.option = ""}).chained_to(), "MENU");
}

TEST(Fronts, FailWhenThereIsNoMenuToReturnTo) {
    const TestSite site;
    Operator stranded(site, run_catfront, {.missing_programs = {"JCUBCAT1", "MENU"}});
    stranded.leave("<Esc>");
    EXPECT_THAT(stranded.ending().complaint, StartsWith("Error 75"));

    // With nothing handed over there is no return program either, so the start-up error itself
    // becomes the complaint.
    EXPECT_THAT(Operator(site, run_catfront, {.handed_over = ""}).ending().complaint, StartsWith("Error 245"));
    EXPECT_THAT(Operator(site, run_macrun, {.handed_over = ""}).type(" ").ending().complaint, StartsWith("Error 245"));
}

}  // namespace
}  // namespace jc::test
