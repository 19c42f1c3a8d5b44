/*
 * Runs the whole program by typed keys against the files of a test site, then checks the screen,
 * the cursor, the beeps and the stored bytes. In the key strings <F1> begins an add, <F4> a
 * search, <F2> a change and <F3> a deletion; <F9> accepts and a line end leaves a field. Records
 * that the program would not let in, or that need a history, are written to the files directly.
 * The counts of <Up> keys and line ends depend on the order of the fields in the form.
 */
#include "programs/opentry/opentry.h"

#include <gmock/gmock.h>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view balance_warning =
    "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";

// What matters of a purchase on job 1 of client 100, in category 310.
struct Purchase {
    std::string source = "V";
    std::string status = "B";
    std::string po_number;
    std::string net = "100.00";
    // Category 310 has a markup of 15 percent, so this is what the program itself would work out
    // for 100.00.
    std::string markup = "15.00";
    std::string description;
    // Client 0100, job 0001 and category 310, run together.
    std::string key = "01000001310";
};

class OpEntry : public testing::Test {
protected:
    void store(const Purchase& purchase) {
        // The head of the record is laid down by position: key, record type, serial number,
        // source, date and time of entry, status, class, work date and order number. The class is
        // 2 for a quote and 5 otherwise, as in the records that the first test expects from the
        // program.
        const Record<JobMasterRecord> record(purchase.key + "3    7" + purchase.source + "2403010900" +
                                             purchase.status + (purchase.source == "Q" ? "2" : "5") + "240301" +
                                             purchase.po_number);
        record.purchase.description.set(purchase.description);
        record.purchase.net_amount.set_right(purchase.net);
        record.purchase.markup_amount.set_right(purchase.markup);
        record.purchase.period_year.set("24");
        record.purchase.period_month.set("03");
        record.trailer.post_state.set(PostState::entered);
        site.add("JCMASTER", record.whole);
    }

    void edit_job(std::string_view key, const std::function<void(const JobRecord&)>& change) {
        site.edit<JobRecord>("JOB", key, change);
    }

    // Takes the last record on file, which need not be the one just changed when a test has stored
    // several.
    Record<JobMasterRecord> last_stored() const { return Record<JobMasterRecord>(site.records("JCMASTER").back()); }

    // The keys from the command line to a field of a new record of the 14th.
    static std::string to_vendor(const std::string& source, const std::string& po_number = "") {
        // Month and year keep their presets, and the accounting period keeps what the program
        // proposes; only the day is typed. The cursor ends on the vendor code.
        return "<F1>100\n1\n310\n" + source + "\n" + po_number + "\n\n\n14\n\n\n\n";
    }
    static std::string to_net(const std::string& source, const std::string& po_number = "") {
        return to_vendor(source, po_number) + "\n\n";
    }
    // The second line end accepts the proposed markup, so the cursor is on the billing status.
    static std::string to_status(const std::string& source) { return to_net(source) + "100\n\n"; }
    // From a record on the screen to its net amount.
    const std::string change_to_net = "<F2>" + std::string(13, '\n');

    // GoogleTest builds a new fixture for each test, so no record passes from one test to another.
    // Cases looped over inside one test do share the site, and what an earlier case stored is
    // still there.
    TestSite site;
};

TEST_F(OpEntry, StoresAnOrderAnInvoiceAndAQuoteToTheByteAndLogsThem) {
    // The three purchases take the serial numbers 12, 13 and 14 from here.
    site.edit<ProductionControlRecord>("JCCONTRL", "", [](const auto& control) { control.next_serial.set("00012"); });
    Operator op(site, run_opentry);
    op.type(to_vendor("P", "501") + "inkw\n\n1200\n");
    EXPECT_TRUE(op.sees(3, 38, "Harbor Light Ferries"));
    EXPECT_TRUE(op.sees(6, 38, "Purchase Orders "));
    EXPECT_TRUE(op.sees(18, 27, "O Open P.O."));
    EXPECT_TRUE(op.type("\n\n").sees(23, 1, "310 Purchases, markup"));
    op.type("<F9>100\n1\n320\nv\n\nnl-2291\n2\n28\n\n\n\nswif\nProofs\n650\n70\nh\n\n\n2.5\n4\n1\n24\n");
    // An order and an invoice leave the job's quote mark blank; the quote entered next sets it to
    // Y.
    EXPECT_EQ(site.find<JobRecord>("JOB", "01000001").quote_activity.text(), " ");
    op.leave("100\n1\n310\nq\n502\n\n\n14\n\n\n\n\nAs quoted\n2000<F9><Esc><Esc>");

    const std::string trailer = blanks(11) + "09" + blanks(9);
    // The markup of 180.00 is 15 percent of 1200.00. The invoice below keeps the 70.00 that was
    // typed, and the quote gets 300.00 on 2000.00 and report category 004 for both amounts.
    const std::string order = "01000001310300012P2403151030O524031400501INKW" + blanks(10) +
                              padded("Inkwell Press", 50) + "  1200.0030024034300.00" + blanks(7) +
                              "   180.003104310.00      INK" + trailer;
    const std::string invoice = "010000013203   13V2403151030H5240228     SWIFNL-2291   " + padded("Proofs", 50) +
                                "   650.0030024034300.00   2.50    70.003104310.00240401   " + trailer;
    const std::string quote = "010000013103   14Q2403151030B224031400502" + blanks(14) + padded("As quoted", 50) +
                              "  2000.0000424032200.00" + blanks(7) + "   300.000042200.00" + blanks(9) + trailer;
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(order, invoice, quote));
    // An added record is logged whole, behind an A.
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + order + " ", "A" + invoice + " ", "A" + quote + " "));
    EXPECT_EQ(site.find<JobRecord>("JOB", "01000001").quote_activity.text(), "Y");
    EXPECT_EQ(op.chained_to(), "MENU");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST_F(OpEntry, TakesTheMarkupFromTheMostParticularOfItsFourSources) {
    // A rate beginning with 3 is for client and category, one with 4 for job and category. With
    // both on file the job's 17.65 percent wins: 35.30 on 200. A job rate with a blank percent
    // still wins and gives 0.00. In the last case the rates are for another category and another
    // job, so the category's 15 percent gives 30.00.
    const struct {
        std::string job_percent;
        std::vector<std::string> rates;
        std::string net;
        std::string markup;
    } cases[] = {
        {"", {}, "200", "    30.00"},
        {" 10.00", {}, "123.45", "    12.35"},
        {" 10.00", {}, "-123.46", "   -12.35"},
        {"  0.00", {}, "200", "     0.00"},
        {" 10.00", {"30100       310  5.00"}, "200", "    10.00"},
        {" 10.00", {"30100       310  5.00", "401000001   310 17.65"}, "200", "    35.30"},
        {" 10.00", {"30100       310  5.00", "401000001   310"}, "200", "     0.00"},
        {"", {"30100       320  5.00", "401000002   310 17.65"}, "200", "    30.00"},
    };
    for (const auto& c : cases) {
        edit_job("01000001", [&](const JobRecord& job) { job.default_markup_percent.set(c.job_percent); });
        // Rates left from the case before would outrank the percent that this case is about.
        site.remove("JCRATES", "");
        for (const std::string& rate : c.rates) site.add("JCRATES", rate);
        Operator op(site, run_opentry);
        EXPECT_TRUE(op.type(to_net("V") + c.net + "\n").sees(17, 27, c.markup));
    }
}

TEST_F(OpEntry, KeepsAMarkupUntilTheNetChangesOrItIsBlanked) {
    // Fifteen percent of 100.00 would be 15.00, so a stored 20.00 shows whether the markup was
    // left alone.
    store({.markup = "20.00"});
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F4><F9>" + change_to_net + "\n").sees(17, 27, "    20.00"));
    EXPECT_TRUE(op.type(" \n").sees(17, 27, "    15.00"));
    // Goes back to the markup, types 1, and passes the net again unchanged: the typed amount
    // stays.
    EXPECT_TRUE(op.type("<Up>1<Up>\n").sees(17, 27, "     1.00"));
    EXPECT_TRUE(op.type("<Up>200\n").sees(17, 27, "    30.00"));
}

TEST_F(OpEntry, ANewPurchaseIsMarkedUpForTheJobItEndsWithAndAStoredOneKeepsItsMarkup) {
    site.add("JCRATES", "401000001   310 17.65");
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type(to_net("V") + "200\n").sees(17, 27, "    35.30"));
    // The cursor is on the markup, field 15, so thirteen steps up end on the job number, field 2.
    for (int field = 0; field < 13; ++field) op.type("<Up>");
    ASSERT_TRUE(op.is_at(4, 27));
    op.type("2<F9>");
    EXPECT_EQ(last_stored().job_number.text(), "0002");
    // Job 2 has no rate of its own, so the 35.30 worked out for job 1 gives way to 15 percent of
    // 200.
    EXPECT_EQ(last_stored().purchase.markup_amount.text(), "    30.00");

    // The first <F9> brings the warning, any key clears it and the second <F9> writes. The stored
    // 30.00 stays, though job 1's rate would give 35.30.
    op.type("<Esc><F4><F9><F2>\n1<F9>x<F9>");  // past the warning of a move
    EXPECT_EQ(last_stored().job_number.text(), "0001");
    EXPECT_EQ(last_stored().purchase.markup_amount.text(), "    30.00");
}

TEST_F(OpEntry, AMarkupTypedOverStaysWhileTheNetStandsThroughACorrectedCategory) {
    site.add("JCRATES", "30100       310 12.50");
    site.add("JCRATES", "30100       320  9.99");
    // The typed 50.00 survives the new category. An untouched 25.00 is worked out again at 9.99
    // percent of 200, giving 19.98. In the third case the net is changed after the typing, so the
    // 50.00 no longer counts and 9.99 percent of 210 gives 20.98.
    const struct {
        std::string after_net;  // from the markup to the billing status
        std::string markup;
    } cases[] = {
        {"50\n", "    50.00"},
        {"\n", "    19.98"},
        {"50\n<Up><Up>210\n\n", "    20.98"},
    };
    for (const auto& [after_net, markup] : cases) {
        SCOPED_TRACE(after_net);
        Operator op(site, run_opentry);
        EXPECT_TRUE(op.type(to_net("V") + "200\n").sees(17, 27, "    25.00"));
        op.type(after_net);
        for (int field = 0; field < 13; ++field) op.type("<Up>");
        ASSERT_TRUE(op.is_at(5, 27));
        op.type("320<F9>");
        EXPECT_EQ(last_stored().purchase.markup_amount.text(), markup);
    }
}

TEST_F(OpEntry, RefusesANetWhoseMarkupDoesNotFit) {
    edit_job("01000001", [](const JobRecord& job) { job.default_markup_percent.set("200.00"); });
    Operator op(site, run_opentry);
    // Twice 500000 is 1000000.00, ten characters for a field of nine. The markup is left blank and
    // a second <F9> does not get past the net either.
    op.type(to_net("V")).type("500000<F9>");
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_TRUE(op.is_at(16, 27));
    EXPECT_TRUE(op.sees(17, 27, blanks(9)));
    EXPECT_TRUE(op.type("<F9>").is_at(16, 27));
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
}

TEST_F(OpEntry, AQuoteBalanceCountsItsOwnOrderNumberAmongOthers) {
    store({"Q", "B", "00002", "9000.00", "900.00"});
    store({"Q", "D", "00001", "1000.00", "150.00", "   400.00    60.00"});
    store({"Q", "B", "00002", "9000.00", "900.00"});
    store({"Q", "H", "00001", "5000.00", "500.00"});
    store({"Q", "B", "00001", "100.00", "10.00"});
    store({"V", "B", "00001", "5000.00", "500.00"});
    // For order number 1 the net balance is 1000.00 less the 400.00 in the billed quote's
    // description, plus the 100.00 to be billed: 700.00. The markup balance is 150.00 less 60.00
    // plus 10.00: 100.00. The quote on hold, the invoice and the other order number don't count.
    // Reaching zero is allowed, a cent more is not. In the third case the proposed markup of
    // -105.00 is what goes too far.
    const struct {
        std::string amounts;
        int refused_row;
    } cases[] = {{"-700\n-100\n", 0}, {"-700.01\n", 16}, {"-700\n\n", 17}, {"0\n-100\n", 0}, {"0\n-100.01\n", 17}};
    for (const auto& [amounts, refused_row] : cases) {
        SCOPED_TRACE(amounts);
        Operator op(site, run_opentry);
        op.type(to_net("Q", "1") + amounts);
        if (refused_row != 0) {
            EXPECT_TRUE(op.sees(25, balance_warning));
            op.type("<Esc>");
        }
        EXPECT_TRUE(op.is_at(refused_row != 0 ? refused_row : 18, 27));
    }
}

TEST_F(OpEntry, AChangedQuoteIsJudgedWithoutItsStoredAmounts) {
    // This is the record being changed. Without it, order number 1 has 300.00 and 45.00 left, so
    // -300.01 is refused while -300 with its markup of -45.00 just passes.
    store({"Q", "B", "00001", "-200.00", "-30.00"});
    store({"Q", "B", "00002", "9000.00", "900.00"});
    store({"Q", "B", "00001", "300.00", "45.00"});
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F4><F9>" + change_to_net + "-300.01\n").sees(25, balance_warning));
    op.type("<Esc>-300<F9>");
    EXPECT_EQ(site.find<JobMasterRecord>("JCMASTER").purchase.markup_amount.text(), "   -45.00");
    EXPECT_EQ(last_stored().purchase.net_amount.text(), "   300.00");
    EXPECT_EQ(site.actions(), "FT");
}

TEST_F(OpEntry, OffersApplyToQuoteWhereTheCategoryHasOneAndTheJobGoesOn) {
    // A quote on hold is enough for its category to be offered "Apply to Quote". Category 320 has
    // none, so Bill is proposed there.
    store({"Q", "H", "00009"});
    // The mark is normally set when a quote is entered; a quote written straight to the file needs
    // it set by hand.
    edit_job("01000001", [](const JobRecord& job) { job.quote_activity.set("Y"); });
    site.add("JCRATES", padded("501000001   320", 39) + "H");
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n320\nV\n").sees(18, 27, "B Bill"));
    EXPECT_TRUE(op.type("<Esc>" + to_status("P")).sees(18, 27, "A Apply to Quote"));
    op.type("<F9>");
    EXPECT_EQ(last_stored().billing_status.text(), "A");

    // The job is changed while the program runs, and the next look-up of it must notice. Set for
    // final billing, it takes no new quotes and Bill is proposed again.
    edit_job("01000001", [](const JobRecord& job) { job.job_status.set(JobStatus::final_billing); });
    EXPECT_TRUE(op.type("100\n1\n").sees(22, "***Warning Job has been set for final billing. Press any key"));
    EXPECT_TRUE(op.type(" 310\nQ\n").sees(20, 1, "***Job has been set for final billing. Press a key and change."));
    EXPECT_TRUE(op.type(" V\n").sees(18, 27, "B Bill"));
    EXPECT_TRUE(op.sees(20, 5, "Discount percent"));
}

TEST_F(OpEntry, AQuoteTurnedIntoAnInvoiceIsNoQuoteToApplyItselfTo) {
    store({"Q", "B", "00001"});
    edit_job("01000001", [](const JobRecord& job) { job.quote_activity.set("Y"); });
    // Turns the first quote into a vendor invoice and gives it the status A. Twelve line ends lead
    // from the source to the billing status.
    const auto turned_to_apply_to_quote = [&] {
        Operator op(site, run_opentry);
        op.type("<F4>\n\n\nq<F9><F2>\n\n\nV" + std::string(12, '\n') + "a<F9>");
        return op.beeps() == 0 && site.actions().ends_with("FT");
    };
    // The refusal leaves the record a quote on file, so the second call finds it again and differs
    // only by the other quote that is then there.
    EXPECT_FALSE(turned_to_apply_to_quote()) << "the category's only quote";
    store({"Q", "H", "00002"});
    EXPECT_TRUE(turned_to_apply_to_quote());
}

TEST_F(OpEntry, EachRefusalShowsItsTextAndAsksAgain) {
    // Closes job 2 of client 100 for the third case below.
    edit_job("01000002", [](const JobRecord& job) { job.job_status.set("Y"); });
    // Each case gives the keys, where the message must appear and the field to which the cursor
    // must return. Those marked as waiting hold their message until <Esc> is pressed.
    const struct {
        std::string keys;
        int row;
        std::string text;
        int field_row;
        int field_column = 27;
        bool waits = false;
    } cases[] = {
        {"<F1>999<F9>", 3, "*** Not in file ***", 3},
        {"<F1>100\n99<F9>", 4, "*** Not in Job file ***", 4},
        {"<F1>100\n2<F9>", 4, "*** Job CLOSED ***", 4},
        {"<F1>300\n2<F9>", 4, "*** Job INACTIVE ***", 4},
        {"<F1>100\n1\n330<F9>", 5, "** Not a billing category", 5},
        {"<F1>100\n1\n210<F9>", 5, "210", 5},
        {"<F1>300\n4\n310\nQ<F9>", 23, "Can't have quotes on speculative jobs.  Press <Esc>.", 6, 27, true},
        {to_vendor("V") + "<Up><Up>2<F9>", 11, "Previous period !", 11, 30},
        {to_vendor("V") + "NONE\n<F9>", 13, "NONE", 13},
        {to_status("P") + "B<F9>", 23, "Status must be 'O' (open) if source is 'P' (PO) ..press <Esc>...", 18, 27,
         true},
        {to_status("V") + "O<F9>", 23, "Status can be 'O' (open) only if source is 'P' (PO)", 18, 27, true},
        {to_status("V") + "A<F9>", 18, "A", 18},
        {to_status("Q") + "C<F9>", 18, "C", 18},
        {"<F1>300\n4\n310\n\n\n\n\n14<F9>1<F9>", 23, "Only Bill,Hold or Cancel status on speculative", 18, 27, true},
        {to_status("V") + "\n5<F9>", 23, "4-99 reserved", 16, 69},
        {to_status("V") + "\n3\n999<F9>", 23, "999 *** Not in file ***", 17, 69},
        {to_status("V") + "\n\n <F9>", 17, "Markup Prof. Rep. Cat.", 17, 69},
        {to_status("V") + "C\n\n\nzz<F9>", 23, "Invalid code !", 18, 69},
        {to_status("V") + "\n\n\n2<F9>", 20, "2.00%", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Operator op(site, run_opentry);
        EXPECT_TRUE(op.type(c.keys).sees(c.row, c.text));
        if (c.waits) op.type("<Esc>");
        // A refusal must either beep or wait for a key.
        EXPECT_GT(op.beeps() + c.waits, 0);
        EXPECT_TRUE(op.is_at(c.field_row, c.field_column));
    }
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
}

TEST_F(OpEntry, NotesDatesAndPeriodsOutOfTheOrdinary) {
    Operator op(site, run_opentry);
    // The site's clock stands at March 15, 2024, so a date in May and the period proposed from it
    // both lie ahead. They are noted, not refused.
    op.type("<F1>100\n1\n310\nV\n\n\n5\n1\n\n").type("\n\n");
    EXPECT_TRUE(op.sees(10, 36, "**Future date**"));
    EXPECT_TRUE(op.sees(11, 27, "05-24      Future period"));
    EXPECT_EQ(op.beeps(), 1);

    // An order is accepted in the earlier period. Turned into an invoice afterwards it gets the
    // note but the cursor moves on, whereas a new invoice in that period is refused.
    op.type("<Esc>" + to_vendor("P") + "<Up><Up>2\n\n\n\n5<F9>");
    EXPECT_EQ(last_stored().purchase.period_month.text(), "02");
    op.type("<Esc><F4><F9><F2>\n\n\nV\n\n\n\n\n\n\n\n");
    EXPECT_TRUE(op.sees(11, 27, "02-24      Previous period !"));
    EXPECT_TRUE(op.is_at(13, 27));
}

TEST_F(OpEntry, CancellingTakesAReasonAndLiftingItRestoresTheCategories) {
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type(to_status("V") + "C\n").sees(23, 1, blanks(79)));
    EXPECT_TRUE(op.type("\n\ndu\n").sees(23, 1, "duplicate entry"));
    op.type("2\n4\n1\n24\n");
    // The slice runs from the net's report category through period, account, reason, discount
    // percent, markup and the markup's category to its account and the discount date. Cancelling
    // puts 520 for the net and blanks the markup's category; the markup itself stays.
    EXPECT_EQ(last_stored().whole.at(115, 46).text(), "52024034300.00DU 2.00    15.00   4310.00240401");
    // With the status back at Bill the reason is skipped, so the blank lands in the discount
    // percent, and the discount date goes with it. The categories return to 300 and 310.
    op.type("<Esc><F4><F9>" + change_to_net + "\n\nB\n\n\n \n");
    EXPECT_EQ(last_stored().whole.at(115, 46).text(), "30024034300.00           15.003104310.00      ");
}

TEST_F(OpEntry, OnlyANewVendorOrABlankDescriptionBringsTheVendorsName) {
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type(to_vendor("V") + "inkw\nPosters<Up>\n").sees(14, 27, "Posters  "));
    // An unknown vendor keeps the cursor on the field and does not make the next good one count as
    // new.
    EXPECT_TRUE(op.type("<Up>none\n\n\n").is_at(13, 27));
    EXPECT_TRUE(op.type("inkw\n").sees(14, 27, "Posters  "));
    EXPECT_TRUE(op.type(" <Up>\n").sees(14, 27, "Inkwell Press"));
    op.type("Posters\n5<F9><Esc><F4><F9><F2><F9>");
    EXPECT_TRUE(op.sees(14, 27, "Posters  "));

    // Changes the vendor and then back, so the short code must follow the last one.
    op.type("<F2>" + std::string(11, '\n') + "nort\n<Up>inkw<F9>");
    EXPECT_EQ(last_stored().purchase.vendor_short_code.text(), "INK");
    op.type("<F2>" + std::string(11, '\n') + " <F9>");
    // Four blanks for the vendor code and three for the short code: both go together.
    EXPECT_EQ(last_stored().purchase.vendor_code.text() + last_stored().purchase.vendor_short_code.text(), blanks(7));
}

TEST_F(OpEntry, WorksWithoutTheVendorFileAndProfessionalReporting) {
    site.settings.vendor_file_installed = false;
    site.settings.prof_reporting_installed = false;
    // With the index files gone, an attempt to open either file would show.
    std::filesystem::remove(site.data_path() + "VNVENDOR.IDX");
    std::filesystem::remove(site.data_path() + "WTCAT.IDX");
    Operator op(site, run_opentry);
    // The reserved range is still checked without professional reporting, while 777 is taken
    // without a look-up, and the vendor "none" is accepted here though it is refused when the file
    // is installed.
    EXPECT_TRUE(op.type(to_vendor("V") + "none\nPosters\n5\n\n\n99\n").sees(23, 1, "4-99 reserved"));
    EXPECT_FALSE(op.type("777\n").sees("reserved"));
    op.leave(" <F9><Esc><Esc>");
    EXPECT_EQ(last_stored().purchase.vendor_code.text(), "NONE");
    EXPECT_EQ(last_stored().purchase.report_category.text(), "777");
    EXPECT_EQ(op.ending().complaint, "");
}

TEST_F(OpEntry, ThePopupShowsTheDecodedDescriptionUntilTheNetIsEntered) {
    Operator op(site, run_opentry);
    // "/zz" is no known code, so the label under the window's place stays visible.
    EXPECT_TRUE(op.type(to_vendor("V") + "\nNo /zz\n").sees(16, "Net Prof. Rep. Cat."));
    // Eight expansions don't fit in five lines of 34 characters, hence the "+" at the end of the
    // last one.
    op.type("<Up>/pr /pr /pr /pr /pr /pr /pr /pr\n");
    EXPECT_TRUE(op.sees(17, 42, "proofreading and changes  "));
    EXPECT_TRUE(op.sees(21, 76, "+"));
    EXPECT_TRUE(op.type("<Up>For /cm\n").sees(17, 42, "For meeting with client   "));
    op.type("100\n");
    // The window was only a view: the description keeps its code as typed.
    EXPECT_TRUE(op.sees(14, 27, "For /cm  "));
    EXPECT_TRUE(op.sees(17, 27, "    15.00         Markup Prof. Rep. Cat.  310"));
}

TEST_F(OpEntry, AnAbandonedPopupLeavesNothingToTheNextRecord) {
    Operator op(site, run_opentry);
    // Leaves the record while the window is open, then goes past the net of a new one, the point
    // at which an open window is closed.
    op.type(to_vendor("V") + "\n/cm\n<Esc><F1>200\n2\n320\nV\n\n\n\n1\n\n\n\n\n\n5\n");
    EXPECT_TRUE(op.sees(3, 27, "0200"));
    EXPECT_FALSE(op.sees("/cm"));
}

TEST_F(OpEntry, WarnsOfAKeyChangeOnceInARunAndMarksAPostedRecord) {
    store({});
    site.edit<JobMasterRecord>("JCMASTER", "", [](const auto& r) { r.trailer.post_state.set(PostState::posted); });
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F4><F9><F2>\n2<F9>").sees(17, 13, "    option, then your Estimates will be less accurate"));
    // The refused update must not have written anything yet.
    EXPECT_TRUE(op.type(" ").sees(23, 2, "**Press <F9> to continue or <Esc> to terminate and not change this record."));
    EXPECT_EQ(site.actions(), "");
    // The second move goes through on the first <F9>, as the warning was given earlier in the run.
    // Changing a posted record also turns its post state into 2.
    op.type("<F9><F2>\n3<F9>");
    EXPECT_EQ(last_stored().job_number.text(), "0003");
    EXPECT_EQ(last_stored().trailer.post_state.text(), "2");
    op.type("<F3>Y");
    EXPECT_EQ(site.actions(), "FTFTD");
    EXPECT_FALSE(site.has_file("JCTIMADJ.IDX"));
}

TEST_F(OpEntry, ABilledPurchaseIsShownOnRequestAndNeverTouched) {
    // A small d counts as billed too. The record is left out of searches until <Ctrl-D>, and then
    // carries a star at the top.
    store({.status = "d"});
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F4><F9>").sees("Record not found."));
    EXPECT_TRUE(op.type(" <Ctrl-D><F4><F9>").sees(2, 1, "*"));
    EXPECT_TRUE(op.type("<F2>").sees(23, "Billed records can't be changed. Press <Esc>."));
    EXPECT_TRUE(op.type("<Esc><F3>Y").sees(22, "Billed records can't be deleted.  Press <Esc>."));
    op.leave("<Esc><Esc><Esc>");
    EXPECT_EQ(site.actions(), "");
}

TEST_F(OpEntry, AQuoteOnAJobTurnedSpeculativeCannotLeaveItsSource) {
    // Job 4 of client 300 is speculative and refuses a new quote, so this one is stored directly.
    store({.source = "Q", .key = "03000004310"});
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.type("<F4><F9><F2>\n\n\nV\n").sees(23, "Can't have quotes on speculative jobs."));
}

TEST_F(OpEntry, ReturnsToItsCallerWithoutAControlRecord) {
    // The open step fails on the missing record; after <Esc> the program must still go back to the
    // menu.
    site.remove("JCCONTRL", "");
    Operator op(site, run_opentry);
    EXPECT_TRUE(op.sees("99"));
    op.leave("<Esc>");
    EXPECT_EQ(op.chained_to(), "MENU");
}

}  // namespace
}  // namespace jc::test
