/*
 * Types keystrokes into the whole program and checks the screen, the stored records and the log.
 * Each test has a site of its own, stores the records it needs and starts an Operator on it. The
 * site's clock stands at 15 March 2024, 10:30, and the expected dates, periods and stamps rest on
 * that. In the string of logged actions an insert gives A, a change FT and a deletion D.
 */
#include "programs/mxentry/mxentry.h"

#include <gmock/gmock.h>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MxEntry : public testing::Test {
protected:
    // An expense on job 1 of client 100, in category 210.
    void store(char source, char status, const std::string& po_number, std::string_view amount,
               std::string_view description = "") {
        // The key is client 0100, job 0001 and category 210, and the serial number is 7 for every
        // record stored here. A quote has a 2 before its date where other expenses have a 5, as in
        // the records the program writes itself.
        const Record<JobMasterRecord> record(std::string("010000012102    7") + source + "2403010900" + status +
                                             (source == 'Q' ? '2' : '5') + "240301" + po_number);
        record.expense.description.set(description);
        record.expense.amount.set_right(amount);
        // Period 02-24 lies one month before the site's date, so a stored expense counts as one of
        // a previous period.
        record.expense.period_year.set("24");
        record.expense.period_month.set("02");
        record.trailer.post_state.set(PostState::posted);
        site.add("JCMASTER", record.whole);
    }

    Record<JobMasterRecord> newest() const { return Record<JobMasterRecord>(site.records("JCMASTER").back()); }

    // The keys from the command line to a field of a new expense of the 14th.
    static std::string to_description(const std::string& source) {
        // Enter passes the source, the employee and the month, 14 is the day, and the last four
        // Enters leave the day, the year and both parts of the period. The count follows the order
        // of the form, so a field added there shifts these strings.
        return "<F1>100\n1\n210\n" + source + "\n\n\n14\n\n\n\n";
    }
    // The description stays blank, 10 is the amount, and the last three Enters pass order number,
    // vendor and invoice.
    static std::string to_status(const std::string& source) { return to_description(source) + "\n10\n\n\n\n"; }

    TestSite site;
};

TEST_F(MxEntry, StoresEachKindOfExpenseToTheByteAndLogsIt) {
    Operator op(site, run_mxentry);
    // This expense of 28 February is stored under period 2403, so an earlier date does not pull
    // the default period back from the current month.
    op.type("<F1>100\n1\n210\n\n1\n2\n28\n\n\n\nFerry\n38.4\n");
    EXPECT_TRUE(op.sees(7, 36, "Miscellaneous"));
    EXPECT_TRUE(op.sees(9, 36, "Maya Okafor"));
    EXPECT_TRUE(op.sees(21, 26, "200       Expenses"));
    EXPECT_TRUE(op.type("<F9>100\n1\n220\np\n\n\n14\n\n\n\n\n17\n501\nswif\n").sees(16, 36, "Swift Couriers"));
    op.type("\no<F9>100\n1\n220\nv\n\n\n14\n\n\n\n\n-17\n\ninkw\ni-77<F9>");
    op.leave("100\n1\n210\nq\n\n\n14\n\n\n\nAs quoted\n500<F9><Esc><Esc>");

    const std::string rest = blanks(41) + "09" + blanks(9);
    const std::string expense = "010000012102  101M2403151030B5240228" + blanks(19) + padded("Ferry", 50) +
                                "    38.4020024034200.00  001" + rest;
    const std::string order =
        "010000012202  102P2403151030O524031400501SWIF" + blanks(60) + "    17.0020024034200.00     " + rest;
    // An order number left empty is stored as five blanks, while the 501 typed above becomes
    // 00501: zeros fill up only what was typed.
    const std::string invoice =
        "010000012202  103V2403151030B5240314     INKWI-77" + blanks(56) + "   -17.0020024034200.00     " + rest;
    // Status B, report category 004 and account 2200.00 were not typed; the program supplies them
    // for a quote.
    const std::string quote = "010000012102  104Q2403151030B2240314" + blanks(19) + padded("As quoted", 50) +
                              "   500.0000424032200.00     " + rest;
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(expense, order, invoice, quote));
    // A log entry is the action letter, the record byte for byte, and one blank.
    EXPECT_EQ(site.records("JCLOG001").back(), "A" + quote + " ");
    EXPECT_EQ(site.actions(), "AAAA");
    // Saving a quote marks its job, the same mark that later tests set by hand to have Apply to
    // Quote considered.
    EXPECT_EQ(site.find<JobRecord>("JOB", "01000001").quote_activity.text(), "Y");
    EXPECT_EQ(op.chained_to(), "MENU");
}

TEST_F(MxEntry, RefusesWhatMayNotBeChargedAndSaysWhy) {
    // 510 is the report category of cancelled expenses. With it gone from the file, the case that
    // types status C has to be refused.
    site.remove("WTCAT", "510");
    // The keys end with the entry to be refused, and `beside` is the text expected in column 36 of
    // its row. A case without a message is refused with a beep alone and needs no Esc.
    const struct {
        std::string keys;
        int field_row;
        std::string beside;
        std::string message;
    } cases[] = {
        {"<F1>999", 4, "*** Not in file ***"},
        {"<F1>300\n1", 5, "***JOB CLOSED***"},
        {"<F1>300\n2", 5, "***JOB NOT ACTIVE ***"},
        {"<F1>300\n6", 5, "***JOB NOT ACTIVE ***"},
        {"<F1>100\n1\n230", 6, "** Not a billing category"},
        {"<F1>100\n1\n310", 6, "   "},
        {"<F1>300\n4\n210\nQ", 7, "Quote billing", "Can't have quotes on speculative jobs.  Press <Esc>."},
        {"<F1>100\n1\n210\n\n9", 9, "* Not in Employee file *"},
        {to_description("M") + "<Up>23", 11, "Previous period !"},
        {to_description("M") + "\n10\n\nnone", 16, "*** Not in file ***"},
        {to_status("P"), 19, "Bill", "Status must be 'O' (open) if source is 'P' (PO) ..press <Esc>..."},
        {to_status("M") + "O", 19, "Open", "Status can be 'O' (open) only if source is 'P' (PO) ..press <Esc>..."},
        {"<F1>300\n4\n210\nP\n\n\n14<F9>1\n\n\n\nO", 19, "Open",
         "Only Bill,Hold or Cancel status on speculative jobs.  Press <Esc>."},
        {to_status("M") + "A", 19},
        {to_status("Q") + "C", 19},
        {to_status("M") + "C", 19, "Cancel"},
        {to_status("M") + "\n999", 21, "*** Not in file ***"},
        {to_status("M") + "\n ", 21},
    };
    for (const auto& [keys, field_row, beside, message] : cases) {
        SCOPED_TRACE(keys);
        Operator op(site, run_mxentry);
        // F9 is refused at the field still being entered, which is why the cursor is looked for on
        // that row afterwards.
        EXPECT_EQ(op.type(keys).type("<F9>").beeps(), 1);
        EXPECT_TRUE(op.sees(23, message));
        if (!message.empty()) op.type("<Esc>");
        EXPECT_TRUE(op.sees(field_row, 36, beside));
        EXPECT_EQ(op.screen().cursor().row, field_row);
    }
    // The cases share one site, so this single check covers them all.
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
}

TEST_F(MxEntry, ThePeriodFollowsTheDateOfANewExpenseOnly) {
    store('M', 'B', "", "10.00");
    Operator op(site, run_mxentry);
    // The 16th is one day ahead of the site's date: enough for the note on the date, while the
    // period remains March.
    op.type("<F1>100\n1\n210\n\n\n\n16\n\n");
    EXPECT_TRUE(op.sees(10, 40, "**FUTURE DATE**"));
    EXPECT_TRUE(op.sees(11, 26, "03-24"));
    // Three steps up lead from the period back to the month. June moves the period to 06-24
    // without its being typed, and passing the period then gives the one beep.
    EXPECT_EQ(op.type("<Up><Up><Up>6\n\n\n").type("\n\n").beeps(), 1);
    EXPECT_TRUE(op.sees(11, 26, "06-24     Future period"));

    // A change keeps its stored period. 02-24 is noted as previous and still saved, whereas a new
    // expense put into a past period is refused.
    op.type("<Esc><F4><F9><F2><F9>");
    EXPECT_TRUE(op.sees(11, 26, "02-24     Previous period !"));
    EXPECT_EQ(site.actions(), "FT");
}

TEST_F(MxEntry, CancellingOpensTheReasonAndAnyOtherStatusUndoesIt) {
    Operator op(site, run_mxentry);
    op.type(to_status("M") + "C\ndu\n");
    EXPECT_TRUE(op.sees(20, 26, "DU        duplicate entry"));
    EXPECT_TRUE(op.sees(21, 26, "510       Cancelled expenses"));
    // A reason that is not on file is accepted, and blanks cover the text of the one before.
    EXPECT_TRUE(op.type("<Up>zz\n").sees(20, 26, padded("ZZ", 50)));
    // B empties the reason and closes it, so the next Enter goes from the status straight to the
    // report category in row 21.
    EXPECT_TRUE(op.type("<Up><Up>B\n").sees(20, 26, "  "));
    EXPECT_TRUE(op.sees(21, 26, "200       Expenses"));
    EXPECT_TRUE(op.is_at(21, 26));
    op.type("<F9>");
    EXPECT_EQ(newest().expense.report_category.text(), "200");
}

TEST_F(MxEntry, ProposesTheAgreedStatusOrApplyToQuote) {
    // The padding puts the agreed status H in the fortieth byte of the rate, after a key that ends
    // in category 220.
    site.add("JCRATES", padded("501000001   220", 39) + "H");
    store('Q', 'H', "00009", "100.00");
    site.edit<JobRecord>("JOB", "01000001", [](const auto& job) { job.quote_activity.set("Y"); });
    Operator op(site, run_mxentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n220\n\n").sees(19, 26, "H         Hold"));
    // Category 210 has the held quote stored above, so A is proposed there.
    EXPECT_TRUE(op.type("<Esc>" + to_status("P")).sees(19, 26, "A         Apply to Quote"));
    // The padding to 20 proves that nothing of the longer "Apply to Quote" is left behind "Open".
    EXPECT_TRUE(op.type("O\n").sees(19, 36, padded("Open", 20)));
    op.type("<Up>A<F9>");
    EXPECT_EQ(newest().billing_status.text(), "A");

    site.edit<JobRecord>("JOB", "01000001", [](const auto& job) { job.job_status.set(JobStatus::final_billing); });
    EXPECT_TRUE(op.type("100\n1\n").sees(23, "***Warning Job has been set for final billing. Press any key"));
    // The warning has the plain text colours, as key_style asks for no highlighting.
    EXPECT_EQ(op.screen().save_screen_row(23)[39].colors, site.settings.text);
    EXPECT_TRUE(op.type(" 210\nQ\n").sees(21, 1, "***Job has been set for final billing."));
    EXPECT_EQ(op.beeps(), 2);
    EXPECT_TRUE(op.type(" M\n").sees(19, 26, "B"));
}

TEST_F(MxEntry, AQuoteTurnedIntoAnExpenseIsNoQuoteToApplyItselfTo) {
    store('Q', 'B', "00001", "100.00");
    site.edit<JobRecord>("JOB", "01000001", [](const auto& job) { job.quote_activity.set("Y"); });
    // Finds the first quote, makes its source M, passes the fields up to the status with twelve
    // Enters and types A. It returns true only if the change was saved without a beep.
    const auto turned_to_apply_to_quote = [&] {
        Operator op(site, run_mxentry);
        op.type("<F4>\n\n\nq<F9><F2>\n\n\nM" + std::string(12, '\n') + "a<F9>");
        return op.beeps() == 0 && site.actions().ends_with("FT");
    };
    EXPECT_FALSE(turned_to_apply_to_quote()) << "the category's only quote";
    store('Q', 'H', "00002", "100.00");
    EXPECT_TRUE(turned_to_apply_to_quote());
}

TEST_F(MxEntry, AQuoteBalanceCountsItsOwnOrderNumberInAddAndInChange) {
    constexpr std::string_view warning = "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";
    // Order 00001 has 1150.00 to spare: 1000.00 from the quote to be billed, plus 400.00 less the
    // 250.00 in the description of the billed one. The held quote and the other order, 9000.00
    // each, do not count.
    store('Q', 'B', "00001", "1000.00");
    store('Q', 'B', "00002", "9000.00");
    store('Q', 'D', "00001", "400.00", "   250.00");
    store('Q', 'H', "00001", "9000.00");
    Operator op(site, run_mxentry);
    // No quote stands under a blank order number, so even -.01 takes the balance below zero.
    EXPECT_TRUE(op.type(to_description("Q") + "\n-.01\n").sees(25, warning));
    EXPECT_TRUE(op.type("<Esc>0\n1<Up>-1150.01\n").sees(25, warning));
    // -1150 leaves exactly 0.00, which is allowed.
    op.type("<Esc>-1150<F9>");
    EXPECT_EQ(site.actions(), "A");

    op.type("<Esc><F4>" + std::string(11, '\n') + "-1150<F9><F2>" + std::string(11, '\n'));
    EXPECT_TRUE(op.type("-1150.01\n").sees(25, warning));
    // In a change the stored -1150.00 is taken back first, so 1150.00 is free again and -1149
    // leaves 1.00. Counted on top of the stored credit it would be refused.
    op.type("<Esc>-1149<F9>");
    EXPECT_EQ(newest().expense.amount.text(), " -1149.00");
}

TEST_F(MxEntry, ACreditIsJudgedAgainWhenItsOrderNumberIsChanged) {
    constexpr std::string_view warning = "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";
    store('Q', 'B', "00001", "10.00");
    store('Q', 'B', "00002", "9000.00");
    Operator op(site, run_mxentry);
    // Under order 2 the credit leaves 8100.00 and passes. Moved to order 1 it leaves 10.00 less
    // 900.00, or -890.00, and the refusal comes at the order number instead of the amount.
    EXPECT_TRUE(op.type(to_description("Q") + "\n0\n2<Up>-900\n1\n").sees(25, warning));
    EXPECT_TRUE(op.type("<Esc>").is_at(15, 26));
    op.type("2<F9>");
    EXPECT_EQ(site.actions(), "A");

    const std::string to_order_number = "<F2>" + std::string(12, '\n');
    op.type("<Esc><F4>" + std::string(11, '\n') + "-900<F9>");
    EXPECT_TRUE(op.type(to_order_number + "1\n").sees(25, warning)) << "it was never counted under the other order";
    op.type("<Esc>2<F9>");
    EXPECT_EQ(site.actions(), "AFT");
}

TEST_F(MxEntry, AZeroIsJudgedByTheOrderItEndsUnder) {
    constexpr std::string_view warning = "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";
    // The blank order and 00001 both stand at 50.00 less 80.00, or -30.00, so even a zero amount
    // is refused under them. Order 00002 has 18.75, which a credit of the same size uses up
    // exactly.
    store('Q', 'D', "     ", "50.00", "    80.00");
    store('Q', 'D', "00001", "50.00", "    80.00");
    store('Q', 'B', "00002", "18.75");
    Operator op(site, run_mxentry);
    EXPECT_FALSE(op.type(to_description("Q") + "\n0\n").sees(warning)) << "the order number is still to come";
    EXPECT_TRUE(op.type("1\n").sees(warning));
    EXPECT_TRUE(op.type("<Esc>\n").sees(warning)) << "no order number";
    op.type("<Esc>2<Up>-18.75\n\n<F9>");
    EXPECT_EQ(newest().expense.amount.text(), "   -18.75");

    op.type("<Esc><F4>" + std::string(11, '\n') + "-18.75<F9><F2>" + std::string(11, '\n') + "0\n");
    EXPECT_FALSE(op.sees(warning)) << "the order has 18.75 left once the credit is taken back";
    op.type("<F9>");
    EXPECT_EQ(newest().expense.amount.text(), "     0.00");
}

TEST_F(MxEntry, TheDescriptionWindowStaysUntilTheAmountIsEntered) {
    Operator op(site, run_mxentry);
    EXPECT_TRUE(op.type(to_description("M") + "For /lu\n").sees(15, 28, "For lunch with client"));
    EXPECT_TRUE(op.type("<Up>For /zz\n").sees(15, 27, blanks(51)));
    // Entering the amount closes the window, and the fields it covered must show again. The
    // description keeps the code as typed, not its expansion.
    op.type("10\n");
    EXPECT_TRUE(op.sees(12, 26, "For /zz"));
    EXPECT_TRUE(op.sees(13, 26, "    10.00"));
    EXPECT_TRUE(op.sees(19, 26, "B         Bill"));
}

TEST_F(MxEntry, OnlyTheHyphenOfASplitWordTakesTheDescriptionWindowsBorder) {
    Operator op(site, run_mxentry);
    // The cells of a row count from 0, so index 77 is screen column 78.
    const auto right_border = [&op](int row) { return op.screen().save_screen_row(row)[77].byte; };
    // Three characters of code and 47 of x fill the 50 places of the description without a blank
    // to break at, so the word must be split.
    op.type(to_description("M") + "/lu" + std::string(47, 'x') + "\n");
    EXPECT_EQ(right_border(16), '-');
    // Sixteen codes expand to far more than the window holds. Its first line is row 15, so row 20
    // is the sixth and last, and text cut off there gets no hyphen.
    op.type("<Up>/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr/pr\n");
    ASSERT_TRUE(op.sees(20, 28, "changesproofreading"));
    EXPECT_EQ(right_border(20), right_border(15)) << "the sixth line takes all that does not fit";
}

TEST_F(MxEntry, NeedsNeitherTheVendorFileNorProfessionalReporting) {
    site.settings.vendor_file_installed = false;
    site.settings.prof_reporting_installed = false;
    // With the files themselves gone, the run also shows that the program does not depend on
    // opening them.
    for (const char* file : {"VNVENDOR.IDX", "WTCAT.IDX"}) std::filesystem::remove(site.data_path() + file);
    Operator op(site, run_mxentry);
    // With both options installed, the unknown vendor and the blank report category would each be
    // refused.
    op.leave(to_description("M") + "\n10\n\nnone\n\n\n \n<Esc><Esc>");
    EXPECT_EQ(newest().expense.vendor_code.text(), "NONE");
    EXPECT_TRUE(newest().expense.report_category.is_blank());
}

TEST_F(MxEntry, WarnsOfAKeyChangeOnceInARunAndOnlyWithEstimating) {
    store('M', 'B', "", "10.00");
    Operator op(site, run_mxentry);
    EXPECT_TRUE(op.type("<F4><F9><F2>\n\n220<F9>").sees(3, 13, "WARNING: You have just changed the client code,job"));
    EXPECT_TRUE(op.type(" ").sees(23, 2, "**Press F9 to continue or Esc to terminate and not change this record."));
    op.type("<Esc>");
    EXPECT_EQ(site.actions(), "");
    // The same run has warned once, so this change is saved at the first F9.
    op.type("<F4><F9><F2>\n2<F9>");
    EXPECT_EQ(newest().client_job_category.text(), "01000002210");
    EXPECT_EQ(newest().trailer.post_state.text(), "2");

    // A new run would warn again, so only the missing estimating option explains that F9 now saves
    // at once.
    site.settings.estimating_installed = false;
    Operator(site, run_mxentry).type("<F4><F9><F2>\n3<F9><F3>Y");
    EXPECT_EQ(site.actions(), "FTFTD");
}

TEST_F(MxEntry, ABilledExpenseIsRefusedAndTheFormStaysWhole) {
    store('M', 'D', "", "10.00");
    Operator op(site, run_mxentry);
    EXPECT_TRUE(op.type("<Alt-D><F4><F9>").sees(19, 36, "**Billed**"));
    EXPECT_TRUE(op.type("<F2>").sees(22, 1, "Billed records can't be changed.  Press <Esc>."));
    EXPECT_TRUE(op.type("<Esc><F3>Y").sees(22, "Billed records can't be deleted.  Press <Esc>."));
    // The refusals were shown on the serial number's row, and its label and value must be back
    // after Esc.
    EXPECT_TRUE(op.type("<Esc>").sees(22, 3, "Serial number              7"));
    EXPECT_EQ(site.actions(), "");
}

}  // namespace
}  // namespace jc::test
