/*
 * Drives the whole time charge program with scripted keystrokes and checks what the operator sees:
 * screen text, cursor position and beeps, then the records left in JCMASTER. The fixture supplies
 * key sequences that stop at a known field, and each test types on from there. The scripts count
 * Enter and arrow keys, so they depend on the order of the form's fields, on its presets and on
 * which fields are closed to entry. Expected amounts rest on the rates of the test site's own
 * employees, jobs and categories.
 */
#include <gmock/gmock.h>

#include "programs/tsjob/tsjob.h"
#include "runtime/plain_file.h"
#include "tests/support/charge_fixtures.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

class FieldRulesTest : public testing::Test {
protected:
    // The keys of a new charge as far as the hours, after `key_fields` up to the source.
    static std::string to_hours(const std::string& key_fields, const std::string& employee = "2") {
        // Enter takes the preset source, or ends the one in the key fields. Then come the
        // employee, the preset month, day 14, the preset year and an empty description, which
        // leaves the cursor on the hours.
        return "<F1>" + key_fields + "\n" + employee + "\n\n14\n\n\n";
    }
    Record<JobMasterRecord> last_charge() const { return Record<JobMasterRecord>(site.records("JCMASTER").back()); }

    const std::string on_job_1 = "100\n1\n110\n";
    // One hour at the proposed rate, with the cursor then on the status.
    const std::string to_status = to_hours(on_job_1) + "1\n\n";
    // Five Enters pass the client, job, category, source and employee. Down leaves the whole date
    // row for the description, and the last Enter reaches the hours.
    const std::string change_to_hours = "<F4><F9><F2>\n\n\n\n\n<Down>\n";
    TestSite site;
};

TEST_F(FieldRulesTest, EachRateMethodProposesItsDigitAndPricesTheHours) {
    site.add("JOB", "01000009");
    struct Case {
        const char* job;
        const char* hours_and_digit;
        const char* stored;  // cost, amount, reason and rate digit
        const char* method;
    };
    // Two hours of employee 2 cost 25 at rate 1, or 12.50 an hour, and bill 90.00, or 45.00 an
    // hour. The combination adds the employee's 45.00 to the category's 70.00, so two hours make
    // 230.00. The fixed rate stays at 80.00 whatever the digit, though digit 3 still doubles the
    // cost. The negative hours show that corrections are priced too: -.05 at 45.00 is -2.25.
    const Case cases[] = {
        {"1", "2", "       25   90.00  1", "Charge by employee  rate 1"},
        {"2", "2", "     37.5  135.00  2", "Charge by employee  rate 2"},
        {"3", "2", "       50  180.00  3", "Charge by employee  rate 3"},
        {"4", "2", "       25  140.00  1", "Charge by BCAT rate 1"},
        {"5", "2", "     37.5  210.00  2", "Charge by BCAT rate 2"},
        {"6", "2", "       50  280.00  3", "Charge by BCAT rate 3"},
        {"7", "2", "       25   80.00  1", "Charge by fixed Rate"},
        {"8", "2", "       25  230.00  1", "Charge by combination"},
        {"9", "2", "       25  140.00  1", ""},
        {"2", "2\n1", "       25   90.00  1", "Charge by employee  rate 2"},
        {"7", "2\n3", "       50   80.00  3", "Charge by fixed Rate"},
        {"1", "-.05", "     -.62   -2.25  1", "Charge by employee  rate 1"},
    };
    Operator op(site, run_tsjob);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("job ") + c.job + ", " + c.hours_and_digit);
        op.type(to_hours(std::string("100\n") + c.job + "\n110\n"));
        // The method text starts at column 53: the terms begin at 35, the retainer text takes 17
        // columns and the method text opens with a space.
        EXPECT_TRUE(op.sees(8, 53, padded(c.method, 26)));
        op.type(c.hours_and_digit).type("<F9><Esc>");
        EXPECT_EQ(last_charge().whole.at(100, 20).text(), c.stored);
    }
}

TEST_F(FieldRulesTest, AnAmountStandsUntilAnInputChangesOrItIsBlanked) {
    add_charge(site, {.amount = "33.00"});
    Operator op(site, run_tsjob);
    const auto amount_after = [&](const std::string& keys) {
        op.type(keys + "<Esc>");
        return last_charge().time.amount.text();
    };
    // In a change the client is left out of the remembered inputs, so the odd 33.00 stays. A new
    // charge behaves differently, as the next test shows.
    EXPECT_EQ(amount_after("<F4><F9><F2>city<F9>x<F9>"), "   33.00") << "the client is no pricing input";
    EXPECT_EQ(amount_after(change_to_hours + "2<F9>"), "   90.00");
    // Four Enters lead from the hours to the amount, since the reason is closed. The four Ups
    // return to the hours, so F9 passes every pricing input again, and the typed 85.00 must
    // survive that.
    EXPECT_EQ(amount_after(change_to_hours + "\n\n\n\n85<Up><Up><Up><Up><F9>"), "   85.00");
    // A space blanks the amount, which prices the two hours again at 45.00.
    EXPECT_EQ(amount_after(change_to_hours + "\n\n\n\n \n"), "   90.00");
}

TEST_F(FieldRulesTest, ANewChargeWhoseClientIsCorrectedIsPricedForTheNewClient) {
    // An agreed rate of 48.00 for client CITY and employee 001, so one hour first shows 48.00.
    site.add("JCRATES", padded("1CITY    001", 21) + " 48.00");
    Operator op(site, run_tsjob);
    op.type(to_hours("city\n1\n110\n", "1")).type("1\n");
    EXPECT_TRUE(op.sees(18, 26, "   48.00")) << "the council's agreed rate";
    // Ten fields lie between the rate and the client, counting the client and the three parts of
    // the date. F9 then passes them all again, and the hour is repriced at 60.00 for client 0100.
    op.type("<Up><Up><Up><Up><Up><Up><Up><Up><Up><Up>");
    ASSERT_TRUE(op.is_at(4, 26));
    op.type("0100<F9>");
    EXPECT_EQ(last_charge().client_code.text(), "0100");
    EXPECT_EQ(last_charge().time.amount.text(), "   60.00");
}

TEST_F(FieldRulesTest, TheCostIsAlwaysThatOfTheEmployeeOnTheForm) {
    add_charge(site, {});
    Operator op(site, run_tsjob);
    // Employee rjp is accepted first and then replaced by 2, so a stale employee buffer would show
    // up as the wrong cost. 12.5 is an hour of employee 2 at rate 1.
    op.type("<F4><F9><F2>\n\n\n\nrjp\n<Up>2<F9>");
    EXPECT_EQ(last_charge().time.cost_amount.text(), "     12.5");
}

TEST_F(FieldRulesTest, AnAmountTooWideForItsFieldIsRefusedAndNeverCut) {
    Operator op(site, run_tsjob);
    // This employee bills at 150.00 an hour on job 1 at rate 1. 999.99 hours would make 149998.50,
    // nine characters for a field of eight, so the hours are refused and the amount stays blank.
    op.type(to_hours(on_job_1, "rjp")).type("999.99<F9>");
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_TRUE(op.is_at(12, 26));
    EXPECT_TRUE(op.sees(18, 26, blanks(8)));
    // 600 hours fit at rate 1, as 90000.00, so the cursor moves on to the rate. Rate 3 overflows
    // and is refused there instead.
    op.type("600\n3<F9>");
    EXPECT_TRUE(op.is_at(14, 26));
    EXPECT_TRUE(op.sees(18, 26, blanks(8)));
    op.type("1<F9>");
    EXPECT_EQ(last_charge().time.amount.text(), "90000.00");
}

TEST_F(FieldRulesTest, AChangeIsRefusedWhenTheCostHasOutgrownItsField) {
    add_charge(site, {});
    // The stored charge and the employee are edited behind the program's back. The change then
    // touches no pricing input, so the amount stands, but the cost at the new rate no longer fits
    // and nothing is written.
    site.edit<JobMasterRecord>("JCMASTER", "", [](auto& charge) { charge.time.hours.set("999.99"); });
    site.edit<EmployeeRecord>("EMPLOYEE", "002", [](auto& employee) { employee.cost_rate_1.set("999999"); });
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type("<F4><F9><F2><F9>").is_at(12, 26));
    EXPECT_EQ(site.actions(), "");
}

TEST_F(FieldRulesTest, ARefusalShowsItsTextKeepsWhatWasTypedAndWritesNothing) {
    struct Case {
        std::string keys;
        int row;
        const char* shown;
    };
    // Each script ends at a field that must refuse F9. A quote turned back into time needs its
    // employee again, a quote takes no status N, and A is no valid status where there is no quote
    // to apply to.
    const Case cases[] = {
        {"<F1>999", 4, "0999     *** Not in file ***"},
        {"<F1>300\n9", 5, "0009     *** Not in Job file ***"},
        {"<F1>300\n1", 5, "0001     ***JOB CLOSED***"},
        {"<F1>300\n2", 5, "0002     ***JOB NOT ACTIVE ***"},
        {"<F1>300\n6", 5, "0006     ***JOB NOT ACTIVE ***"},
        {"<F1>100\n1\n199", 6, "199      ** Not a billing category"},
        {"<F1>100\n1\n210", 6, "210         "},  // on file, but not a time category
        {"<F1>" + on_job_1 + "m", 7, "M"},
        {"<F1>" + on_job_1 + "\n9", 9, "009      * Not in Employee file *"},
        {"<F1>" + on_job_1 + "\n0", 9, "000      * Not Assigned  *"},
        {"<F1>" + on_job_1 + "q\n<Up>t", 9, "   "},
        {to_hours(on_job_1), 12, "      "},
        {to_hours(on_job_1) + "1\n4", 14, "4"},
        {to_status + "a", 15, "A"},
        {to_status + "\n4", 17, "004      4-99 reserved  "},
        {to_status + "\n99", 17, "099      4-99 reserved  "},
        {to_status + "\n101", 17, "101      *** Not in file ***"},
        {to_status + "\n ", 17, "   "},
        {to_hours(on_job_1 + "q", "") + "\n\nn", 15, "N"},
        {to_hours(on_job_1 + "q", ""), 18, "        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Operator op(site, run_tsjob);
        op.type(c.keys).type("<F9>");
        EXPECT_EQ(op.beeps(), 1);
        EXPECT_TRUE(op.is_at(c.row, 26));
        EXPECT_TRUE(op.sees(c.row, 26, c.shown));
    }
    EXPECT_THAT(site.records("JCMASTER"), testing::IsEmpty());
    // A refused record must not use up a serial number either.
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "  101");
}

TEST_F(FieldRulesTest, AnOddDateIsNotedButAccepted) {
    Operator op(site, run_tsjob);
    // The slashes end the month and the day, and Enter takes the preset year. The note goes two
    // columns past the usual look-up column, at 37.
    op.type("<F1>" + on_job_1 + "\n2\n5/1/\n");
    EXPECT_TRUE(op.sees(10, 26, "05-01-24   Future period"));
    EXPECT_TRUE(op.is_at(11, 26));
    EXPECT_TRUE(op.type("<Up><Up><Up>3/16/\n").sees(10, 37, "**Future Date**"));
}

TEST_F(FieldRulesTest, TheStatusIsProposedByTheJobTheRatesFileAndTheQuotes) {
    // Status H is agreed for client 200, job 3, category 130 only. The same job with category 110
    // therefore falls back on its own default, N.
    site.add("JCRATES", padded("502000003   130", 39) + "H");
    add_charge(site, {"02000001120", "Q"});
    add_charge(site, {"03000003120", "Q"});
    site.edit<JobRecord>("JOB", "03000003", [](auto& job) { job.quote_activity.set("Y"); });
    const std::pair<const char*, const char*> cases[] = {
        {"100\n1\n110\n", "B        Bill"},
        {"200\n2\n110\n", "N        Don't bill"},         // on a retainer
        {"200\n2\n110\nq<Up><Up>\n\n", "B        Bill"},  // which does not cover a quote
        {"200\n3\n110\n", "N        Don't bill"},         // the job's default
        {"200\n3\n130\n", "H        Hold"},               // the agreed status beats it
        {"200\n1\n120\n", "A        Apply to Quote"},
        {"200\n1\n110\n", "B        Bill"},   // the quote is for other work
        {"300\n3\n 120\n", "B        Bill"},  // set for final billing
    };
    for (const auto& [keys, status] : cases) {
        EXPECT_TRUE(Operator(site, run_tsjob).type("<F1>").type(keys).type("\n").sees(15, 26, status)) << keys;
    }
}

TEST_F(FieldRulesTest, TheMarkerFileSwitchesTheJobsDefaultStatusOff) {
    // The file is empty; its presence alone is what counts. Job 3 then keeps the plain B proposed
    // at the job field.
    replace_file("./QUOTEDEF.NO", "");
    EXPECT_TRUE(Operator(site, run_tsjob).type("<F1>200\n3\n110\n\n").sees(15, 26, "B"));
}

TEST_F(FieldRulesTest, AChangeMayApplyAChargeToAQuoteButIsNeverMadeTo) {
    add_charge(site, {"02000001110", "Q"});
    add_charge(site, {"02000001110"});
    Operator op(site, run_tsjob);
    // Passing a stored charge through unaltered must leave it at B, even though a quote for the
    // same work exists.
    op.type("<F4><F9><F5><F2><F9>");
    EXPECT_EQ(last_charge().billing_status.text(), "B");
    op.type("<F2>\n\n\n\n\n<Down>\n\n\na<F9>");
    EXPECT_EQ(last_charge().billing_status.text(), "A");
}

TEST_F(FieldRulesTest, AQuoteTurnedIntoTimeIsNoQuoteToApplyItselfTo) {
    add_charge(site, {"02000001110", "Q"});
    const auto status_after_turning_it = [&](const std::string& status) {
        Operator op(site, run_tsjob);
        // The charge is found by its keys, then its source becomes T. It now needs employee, hours
        // and rate before the status is typed.
        op.type("<F4>200\n1\n110\nq<F9><F2>\n\n\nt\n2\n\n\n\n\n1\n\n" + status + "<F9>");
        if (op.beeps() != 0) return std::string("refused");
        // The changed charge need not be the last record, so it is found as the one that is no
        // longer a quote.
        for (const std::string& stored : site.records("JCMASTER")) {
            if (const Record<JobMasterRecord> charge(stored); !charge.is_quote()) return charge.billing_status.text();
        }
        return std::string("not written");
    };
    EXPECT_EQ(status_after_turning_it("a"), "refused") << "the category's only quote";
    // A second quote, on hold, gives the changed charge something other than itself to apply to.
    add_charge(site, {"02000001110", "Q", "H"});
    EXPECT_EQ(status_after_turning_it("a"), "A");
}

TEST_F(FieldRulesTest, CancellingOpensTheReasonAndUncancellingUndoesIt) {
    Operator op(site, run_tsjob);
    op.type(to_status + "c\n");
    EXPECT_TRUE(op.is_at(16, 26));
    EXPECT_TRUE(op.sees(17, 26, "500      Cancelled time"));
    EXPECT_TRUE(op.type("du\n").sees(16, 26, "DU       duplicate entry"));
    // A reason without a text is accepted all the same, and the blanks show that the former text
    // has been wiped.
    EXPECT_TRUE(op.type("<Up>zz\n").sees(16, 26, padded("ZZ", 54)));
    op.type("<Up>du<F9><Esc>");
    EXPECT_EQ(last_charge().time.cancel_reason.text() + last_charge().time.report_category.text(), "DU500");

    // The third Enter leaves the status for the reason, open because the stored charge is
    // cancelled, so one Up returns to the status. After B the cursor skips the reason, and the
    // charge is back in category 100 with two blanks for the reason.
    op.type(change_to_hours + "\n\n\n<Up>b\n");
    EXPECT_TRUE(op.is_at(17, 26));
    EXPECT_FALSE(op.sees("duplicate entry"));
    op.type("<F9>");
    EXPECT_EQ(last_charge().time.cancel_reason.text() + last_charge().time.report_category.text(), "  100");
}

TEST_F(FieldRulesTest, ReportingCategoriesMustBeOnFileOnlyWithTheirModule) {
    // These are the categories that a quote and a cancelled charge are given. Without them the
    // refusal comes at the source or status field that called for them, not at the reporting
    // category.
    site.remove("WTCAT", "004");
    site.remove("WTCAT", "500");
    EXPECT_TRUE(Operator(site, run_tsjob).type("<F1>" + on_job_1 + "q\n").is_at(7, 26));
    EXPECT_TRUE(Operator(site, run_tsjob).type(to_status + "c\n").is_at(15, 26));

    // With the module off, an unknown code and even a blank are accepted, and the category file's
    // index need not exist.
    site.settings.prof_reporting_installed = false;
    std::filesystem::remove(site.data_path() + "WTCAT.IDX");
    Operator op(site, run_tsjob);
    op.type(to_status + "\n777<F9><Esc>");
    EXPECT_EQ(last_charge().time.report_category.text(), "777");
    op.type(to_status + "\n <F9>");
    EXPECT_EQ(last_charge().time.report_category.text(), "   ");
}

TEST_F(FieldRulesTest, AQuoteNeedsTheControlRecordsAccounts) {
    site.edit<ProductionControlRecord>("JCCONTRL", "", [](auto& control) { control.gl_quote_overbilling.blank(); });
    Operator op(site, run_tsjob);
    op.type("<F1>" + on_job_1 + "q\n");
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_TRUE(op.is_at(7, 26));
}

TEST_F(FieldRulesTest, AJobSetForFinalBillingTakesNoQuote) {
    Operator op(site, run_tsjob);
    op.type("<F1>300\n3\n 110\nq\n");
    EXPECT_TRUE(op.sees(21, 1, "***Job has been set for final billing. Press a key and change."));
    // Any key answers the message and is used up by it: the x does not reach the source field.
    EXPECT_TRUE(op.type("x").is_at(7, 26));
    EXPECT_TRUE(op.type("t\n").is_at(9, 26));
}

TEST_F(FieldRulesTest, ASpeculativeJobTakesNoQuoteAndIsRememberedForTheWholeRecord) {
    constexpr const char* refusal = "Can't have quotes on speculative jobs.  Press <Esc>.";
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type("<F1>300\n4\n110\nq\n").sees(23, refusal));
    op.type("<Esc>");
    // The message with its Escape replaces the beep, which is the quiet kind of refusal.
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_TRUE(op.is_at(7, 26));
    // Job 5 takes quotes, but the record has once been on speculative job 4 and stays barred.
    // Starting a fresh record on the next line lifts the bar.
    EXPECT_TRUE(op.type("t<Up><Up>5\n\nq\n").sees(23, refusal));
    EXPECT_TRUE(op.type("<Esc><Esc><F1>300\n5\n110\nq\n").is_at(9, 26));

    add_charge(site, {"03000004110", "Q"});
    EXPECT_TRUE(op.type("<Esc><F4><F9><F2>\n\n\nt\n").sees(23, refusal)) << "nor can a stored one become time";
}

TEST_F(FieldRulesTest, ACreditMayUseUpAQuoteButNotOverdrawIt) {
    // The quotes add up to .80, so a credit of .81 would leave -.01, while .80 leaves exactly zero
    // and passes. In binary floating point .10 and .70 sum to slightly less than .80, so the
    // comparison has to be right to the cent.
    add_charge(site, {"01000001110", "Q", "B", "0.10"});
    add_charge(site, {"01000001110", "Q", "B", "0.70"});
    Operator op(site, run_tsjob);
    op.type(to_hours(on_job_1 + "q", "") + "<F9>-.81\n");
    EXPECT_TRUE(op.sees(25, "WARNNING: After billing the balance will be less then zero.  Press <Esc>."));
    op.type("<Esc>");
    EXPECT_TRUE(op.is_at(18, 26));
    EXPECT_TRUE(op.sees(18, 26, "   -0.81"));
    op.type("-.8\n");
    EXPECT_EQ(last_charge().time.amount.text(), "   -0.80");

    // The stored credit of .80 already brings the balance to zero. Subtracting it again would give
    // -.80 and refuse an unaltered change.
    op.type("<Esc><F4><F9><F5><F5><F2><F9>");
    EXPECT_EQ(site.actions(), "AFT") << "in a change the credit is not counted twice";
}

}  // namespace
}  // namespace jc::test
