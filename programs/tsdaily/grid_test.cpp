// Entering a day: the pages of the grid and the rules of its columns.
#include <fstream>

#include "datafiles/master_records.h"
#include "programs/tsdaily/timesheet_fixture.h"

namespace jc::test {
namespace {

using testing::IsEmpty;

constexpr int page_mark = 79;

// The answer is read as a number and its fraction dropped: 3.7 gives 3, while 0.9 falls below 1
// and so gives 5, as does text that is no number.
TEST_F(Timesheet, AnAnswerOutsideOneToFiveGivesFivePages) {
    for (const auto& [answer, pages] :
         {std::pair{"", "5"}, {"0.9", "5"}, {"9", "5"}, {"-2", "5"}, {"two", "5"}, {"3.7", "3"}, {"1", "1"}}) {
        EXPECT_TRUE(start(answer)->type("<F1>").sees(17, page_mark, pages)) << answer;
    }
}

TEST_F(Timesheet, PageKeysStopAtTheEndsWhileEnteringAndTotalsCoverEveryPage) {
    const auto op = start("2");
    op->type(add_day + line("First", "2"));
    EXPECT_EQ(op->type("<PgUp>").beeps(), 1);
    op->type("<PgDn>");
    EXPECT_TRUE(op->sees(12, page_mark, "2"));
    EXPECT_TRUE(op->is_at(10, client));
    op->type(line("Ninth", "1.5"));
    // Both pages count: 2 + 1.5 hours make 3.50, and at 45.00 an hour 90.00 + 67.50 make 157.50.
    EXPECT_TRUE(op->sees(6, 66, "       3.50"));
    EXPECT_TRUE(op->sees(7, 66, "$    157.50"));
    EXPECT_EQ(op->type("<PgDn>").beeps(), 1);
    EXPECT_TRUE(op->is_at(11, client));

    op->type("100\n1\n<PgUp>");  // the same place on page 1 is in an empty line
    EXPECT_TRUE(op->sees(10, text, "First"));
    EXPECT_TRUE(op->is_at(11, client));
    op->type("<F9>");  // the half-typed line is not forgotten
    EXPECT_TRUE(op->sees(12, page_mark, "2"));
    EXPECT_TRUE(op->is_at(11, category));
    op->type("<Esc>");
    EXPECT_THAT(charges(), IsEmpty());
}

TEST_F(Timesheet, PageDownChecksTheRestOfThePageAsThePassWould) {
    const auto op = start("2");
    // Up leaves the hours without checking them, so the letters stay until PgDn runs through the
    // rest of the page and stops there.
    op->type(add_day + "100\n1\n110\n\nabc<Up><PgDn>");
    EXPECT_TRUE(op->is_at(10, hours));
    op->type("1\n\nD<Up><PgDn>");
    EXPECT_TRUE(op->is_at(10, status));
    EXPECT_TRUE(op->sees(12, page_mark, "1"));
    EXPECT_FALSE(op->sees("Paging"));

    // Carried off the page backwards, a typed "D" neither passes nor protects its line.
    op->type("B<PgDn>100\n1\n110\n\n1\n\nD<PgUp><F9>");
    EXPECT_TRUE(op->sees(12, page_mark, "2"));
    EXPECT_TRUE(op->is_at(10, status));
    EXPECT_THAT(charges(), IsEmpty());
}

TEST_F(Timesheet, DownFromTheLastRowOpensTheNextPageAndAnEmptyDayIsNotSaved) {
    const auto op = start("2");
    // The first seven Downs reach row 17, the last of the grid; the eighth leaves the page.
    op->type(add_day + times(8, "<Down>"));
    EXPECT_TRUE(op->sees(12, page_mark, "2"));
    EXPECT_TRUE(op->is_at(10, client));
    op->type("<F9>");
    EXPECT_TRUE(op->is_at(4, 16));
    EXPECT_TRUE(op->sees(4, 16, "002      Tomas Lindqvist"));
    EXPECT_TRUE(op->sees(12, page_mark, "2"));
}

TEST_F(Timesheet, TurningOntoAPageOfBilledLinesShowsItAndSavesNothing) {
    for (int serial = 1; serial <= 16; ++serial) store({{serial, serial <= 8 ? "B" : "D"}});
    const auto op = start("2");
    op->type(find_day + change_day);
    // Both ways of turning end on a page with nothing to type, and the refusal puts the cursor in
    // the date. Going on instead would run off the last page and save the day.
    for (const std::string& keys : {std::string("<PgDn>"), "<PgUp>\n" + times(8, "<Down>")}) {
        EXPECT_EQ(op->type(keys).beeps(), 0);
        EXPECT_TRUE(op->sees(10, text, "Line 9"));
        EXPECT_TRUE(op->is_at(5, 22));
        EXPECT_EQ(site.actions(), "");
    }
    op->type("<PgUp><F9>");
    EXPECT_EQ(site.actions(), times(8, "FT"));
}

TEST_F(Timesheet, AChangeBeginsOnThePageShown) {
    store_lines(9);
    // PgDn comes before the change, so the three Enters pass client, job and category of the ninth
    // line, the first on page 2.
    start("2")->type(find_day + "<PgDn>" + change_day + "\n\n\nNinth<F9>");
    EXPECT_EQ(charge(8).time.description.text(), padded("Ninth", 50));
    EXPECT_EQ(site.actions(), times(9, "FT"));
}

TEST_F(Timesheet, ADescriptionKeepsItsFiftyCharactersThroughHelpPagingAndF10) {
    const std::string fifty = "Headlines, body copy and captions, then /CM at ten";
    const auto op = start("2");
    op->type(add_day + "100\n1\n110\n" + fifty + "\n");
    // The grid shows 25 of the 50 characters; the blanks after them show that the row under the
    // wide entry has been put back.
    EXPECT_TRUE(op->sees(10, text, fifty.substr(0, 25) + blanks(10) + "1"));
    EXPECT_TRUE(op->sees(20, 1, "Headlines, body copy and captions, then meeting"));
    // Nine F10s copy the whole line: ten columns less the reason, which is closed unless the
    // status is cancelled. PgUp from the description on page 2 lands in that of page 1, which is
    // widened again.
    op->type("1\n\nB\n\n\n" + times(9, "<F10>") + "<PgDn>100\n1\n110\n<PgUp>");
    EXPECT_TRUE(op->sees(10, text, fifty + blanks(7) + "│"));
    // On page 2 the blank empties the client and with it the line, so only the two lines of page 1
    // are saved.
    op->type("?<Esc><PgUp>\n<PgDn> \n<F9>");
    ASSERT_EQ(charges().size(), 2U);
    EXPECT_EQ(charge(0).time.description.text(), fifty);
    EXPECT_EQ(charge(1).whole.text().substr(17), charge(0).whole.text().substr(17));
}

TEST_F(Timesheet, RefusesWhatMayNotBeCharged) {
    site.edit<JobRecord>("JOB", "01000002", [](const JobRecord& record) { record.job_status.set("Y"); });
    const struct {
        std::string keys;
        int column;
        std::string note;
    } cases[] = {
        {"999\n", client, "0999 *** Not in file ***"},
        {"100\n99\n", job, "0100 Harbor Light Ferries         0099 *** Not in Job file ***"},
        {"100\n2\n", job, "*** Job CLOSED ***"},
        {"300\n2\n", job, "*** Job INACTIVE ***"},
        {"100\n1\n210\n", category, "210 NOT a time category !"},
        {"100\n1\n111\n", category, "111 ** Not a billing category"},
        {"100\n1\n110\n\n1\n\nC\nZZ\n", 59, ""},
        {"100\n1\n110\n\n1\n\nB\n4\n", 62, "004 Quote billing"},
        {"100\n1\n110\n\n1\n\nB\n101\n", 62, "101 *** Not in file ***"},
        {"200\n1\n110\n\n1\n\nA\n", status, ""},  // the job has quotes, but none in this category
        {"100\n8\n110\n\n999\n", hours, ""},      // more than the amount holds
    };
    const auto op = start("1");
    for (const auto& [keys, column, note] : cases) {
        EXPECT_EQ(op->type(add_day + keys).beeps(), 1) << keys;
        EXPECT_TRUE(op->is_at(10, column)) << keys;
        EXPECT_TRUE(op->sees(20, note));
        op->type("<Esc>");
    }
    EXPECT_TRUE(op->type("<F1>9\n").sees(4, 25, "* Not in Employee file *"));
    EXPECT_TRUE(op->type("2\n4\n1\n\n").sees(5, 25, "Future period"));
    EXPECT_TRUE(op->type("300\n3\n").sees(20, "***Warning Job has been set for final billing. Press any key"));
    // The key answers the warning and is not typed into the form; the job is accepted.
    EXPECT_TRUE(op->type("x").is_at(10, category));
}

TEST_F(Timesheet, ACancelledLineTakesAReasonExceptOnASpeculativeJob) {
    const auto op = start("1");
    op->type(add_day + "300\n4\n110\n\n1\n\nB\n\n\n100\n1\n110\n\n1\n\nC\ndu\n");
    EXPECT_TRUE(op->sees(11, status, "C DU 500"));
    EXPECT_TRUE(op->sees(20, 1, "duplicate entry"));
    EXPECT_TRUE(op->type("<Up><Up>B\n").sees(11, status, "B    500"));

    // From the report category of row 11, ten Ups reach the status of row 10, since closed reasons
    // are skipped. The job looked up last is 100/1, so the check has to go back to the line's own
    // job, 300/4.
    op->type(times(10, "<Up>") + "C\n");  // another job has been looked up since
    EXPECT_TRUE(op->sees(23, "Only Bill or Hold status on speculative jobs.  Press <Esc>."));
    EXPECT_EQ(op->type("<Esc>").beeps(), 0);
    EXPECT_TRUE(op->is_at(10, status));
}

// Each job of client 0100 is charged two hours on a row of its own, 10 to 17. The level is the one
// proposed, taken with Enter: job 1 at level 1 gives 2 * 45.00 = 90.00.
TEST_F(Timesheet, PricesByTheJobsMethodAndProposesItsRateLevel) {
    const char* const level_and_amount[][2] = {{"1", "   90.00"}, {"2", "  135.00"}, {"3", "  180.00"},
                                               {"1", "  140.00"}, {"2", "  210.00"}, {"3", "  280.00"},
                                               {"1", "   80.00"}, {"1", "  230.00"}};
    const auto op = start("2");
    op->type(add_day);
    int number = 0;
    for (const auto& [level, price] : level_and_amount) {
        op->type("100\n" + std::to_string(++number) + "\n110\n\n2\n\nB\n\n");
        EXPECT_TRUE(op->sees(9 + number, rate, level));
        EXPECT_TRUE(op->sees(9 + number, amount, price));
        op->type("\n");
    }
}

TEST_F(Timesheet, ALineIsRepricedFromItsOwnJobAndCategoryAndTheCostFollowsTheLevel) {
    const auto op = start("1");
    op->type(add_day + "100\n4\n120\n\n2\n\nB\n\n\n100\n7\n130\n\n1\n\nB\n\n33\n");
    // Thirteen Ups go from the client of row 12 to the rate level of row 10. Job 7 and category
    // 130 were looked up in between, so the price has to come from a fresh look-up of job 4 and
    // category 120.
    op->type(times(13, "<Up>") + "3\n");
    EXPECT_TRUE(op->sees(10, amount, "  320.00"));
    op->type("<F9>");
    EXPECT_EQ(charge(0).time.cost_amount.text(), "    50.00");
    // The amount typed over the computed one survives F9, since nothing it depends on has changed.
    EXPECT_EQ(charge(1).time.amount.text(), "   33.00");
}

TEST_F(Timesheet, AnotherEmployeeTypedOnALaterPageGivesEveryLineItsCostAndPrice) {
    // Four Ups from the top client of page 2 pass year, day and month to the employee. The line is
    // on page 1, off the screen when F9 is pressed.
    start("2")->type(add_day + line("First") + "<PgDn>" + times(4, "<Up>") + "1<F9>");
    EXPECT_EQ(charge(0).time.employee_code.text(), "001");
    EXPECT_EQ(charge(0).time.cost_amount.text(), "    25.00");
    EXPECT_EQ(charge(0).time.amount.text(), "   60.00");
}

// Rows below the top take their F10 value from the row above; the top row has none above it and
// must keep the last line's through the save and the search.
TEST_F(Timesheet, F10OnTheTopRowRepeatsTheLastLineEnteredAlsoAfterASearch) {
    const auto op = start("1");
    op->type(add_day + line("First", ".75") + "<F9><Esc>" + find_day + "<Esc>" + add_day + times(3, "<F10>"));
    EXPECT_TRUE(op->sees(10, client, "0100  0001  110"));
}

TEST_F(Timesheet, ProposesAStatusFromTheQuoteTheJobOrTheRates) {
    const auto quote = [this](const StoredLine& stored) {
        site.add("JCMASTER", stored.image().replace(17, 1, "Q").replace(29, 1, "2"));
    };
    // The key reads client 0200, job 0001, category 120; the same job in category 110 gets no
    // proposal.
    quote({.serial = 1, .charged_to = "02000001120"});
    quote({.serial = 2, .status = "D", .charged_to = "02000003120"});
    site.add("JCRATES", padded("502000003   130", 39) + "H");
    auto op = start("1");
    for (const auto& [keys, proposed] : {std::pair{"200\n1\n120\n", "A"},
                                         {"200\n1\n110\n", " "},
                                         {"200\n3\n110\n", "N"},
                                         {"200\n3\n120\n", " "},
                                         {"200\n3\n130\n", "H"}}) {
        EXPECT_TRUE(op->type(add_day + keys + "\n").sees(10, status, proposed)) << keys;
        op->type("<Esc>");
    }

    // A line that was emptied starts afresh.
    op->type(add_day + "200\n3\n110\n<Up><Up><Up> \n<Up>200\n3\n110<Down>");
    EXPECT_TRUE(op->sees(10, status, "N"));
    op->type("<Esc>");

    // Passing over a line neither undoes the operator's choice nor gives an empty line a status.
    op->type(add_day + "200\n3\n110\n\n1\n\nB\n\n\n\n");
    EXPECT_TRUE(op->sees(11, status, " "));
    // Eleven Ups lead back to the year, so F9 passes over the whole line again.
    op->type(times(11, "<Up>") + "<F9>");
    // The two quotes were stored first, so the entered line is the third charge.
    EXPECT_EQ(charge(2).billing_status.text(), "B");

    // The file is empty: that it exists is enough to stop the N from being proposed.
    std::ofstream("QUOTEDEF.NO").flush();
    op = start("1");
    EXPECT_TRUE(op->type(add_day + "200\n3\n110\n\n").sees(10, status, " "));
}

TEST_F(Timesheet, CodeListsKeepToTheLinesClientAndToTimeCategories) {
    const auto op = start("1");
    op->type(add_day + line("First") + "200\n<F4>");
    EXPECT_TRUE(op->sees("Spring catalogue"));
    EXPECT_FALSE(op->sees("Summer timetable"));
    op->type("\n<F4>");
    EXPECT_TRUE(op->sees("Account service"));
    EXPECT_FALSE(op->sees("Travel"));
    EXPECT_TRUE(op->type("\n").sees(11, client, "0200  0001  110"));
}

TEST_F(Timesheet, ShorthandCodesAreListedForTheTopDescriptionAndForEveryReason) {
    const auto op = start("1");
    EXPECT_TRUE(op->type(add_day + "100\n1\n110\n<F4>\n").sees(10, text, "/CM"));
    // On row 11, F4 in the description brings up help text and no code list.
    EXPECT_TRUE(op->type("1\n\nB\n\n\n100\n1\n110\n<F4>").sees("The grid shows the first 25"));
    EXPECT_TRUE(op->type("<Esc>\n1\n\nC\n<F4>\n").sees(11, status, "C CM 500"));
}

}  // namespace
}  // namespace jc::test
