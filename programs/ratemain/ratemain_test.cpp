/*
 * Drives run_ratemain with scripted operators and compares screen rows and whole JCRATES records
 * with exact text. Option 1 opens the employee form and option 2 the category form, both over the
 * same file. five_types pairs the keys for a sample of each record type with the bytes they store;
 * tests either type those keys or put the bytes in the file through add_five_types. Other stations
 * are played by changing the site while an Operator is in the middle of an entry.
 */
#include "programs/ratemain/ratemain.h"

#include <gmock/gmock.h>

#include <thread>

#include "datafiles/setup_records.h"
#include "runtime/locks.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Start employee_rates{.option = "1"};
const Start category_defaults{.option = "2"};
constexpr std::string_view duplicate_text = "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.";

// One record of each type for one client: its keys in add mode, and what they store.
const struct {
    const Start& mode;
    std::string keys;
    // Fixed columns: type 1, client 2-5, job 6-9, employee 10-12, category 13-15, markup 16-21,
    // three rates of six characters from 22, billing status 40, then date and time. In the first
    // sample, typing 40 as rate 1 also stores 60.00 and 80.00.
    std::string stored;
} five_types[] = {
    {employee_rates, "100\n1\n\n40<F9>", "10100    001          40.00 60.00 80.00 0315241030"},
    {employee_rates, "100\n1\n2\n50\n51\n52\n", "201000002001          50.00 51.00 52.00 0315241030"},
    {category_defaults, "100\n310\n\n12.5\n", "30100       310  12.5                   0315241030"},
    {category_defaults, "100\n310\n2\n7.125\n", "401000002   310 7.125                   0315241030"},
    {category_defaults, "100\n310\n2\n\nh\n", "501000002   310                        H0315241030"},
};

// GoogleTest builds a new fixture for each test, so no two tests share a TestSite object.
class RateMain : public testing::Test {
protected:
    std::vector<std::string> rates() const { return site.records("JCRATES"); }
    // Goes round the program, so tests of searching and changing do not depend on entry working.
    void add_five_types() const {
        for (const auto& type : five_types) site.add("JCRATES", type.stored);
    }

    TestSite site;
};

TEST_F(RateMain, TheOptionChoosesFormTitleAndHelp) {
    Operator first(site, run_ratemain, employee_rates);
    EXPECT_TRUE(first.sees(1, "Employee Rates for a Client/Job"));
    first.type("<PgDn><F1>100\n<PgDn>");
    EXPECT_TRUE(first.sees(7, "Employee code"));
    EXPECT_TRUE(first.sees(25, "The employee whose rates"));
    EXPECT_FALSE(first.sees("billing category range"));

    Operator second(site, run_ratemain, category_defaults);
    EXPECT_TRUE(second.sees(1, "Maintain Client Billing Category Defaults"));
    second.type("<F1>100<PgDn>");
    EXPECT_TRUE(second.is_at(5, 31));
    second.type("\n");
    EXPECT_TRUE(second.sees(25, "A time or outside-purchase category"));
    // Later tests rest on these limits: 110 and 120 are time categories, 310 is an outside
    // purchase and 210 is neither.
    EXPECT_TRUE(second.sees(20, 14, "TIME             billing category range is 100 to 199."));
    EXPECT_TRUE(second.sees(21, 14, "OUTSIDE PURCHASE billing category range is 300 to 399."));
    second.leave("<Esc><Esc>");
    EXPECT_EQ(second.common_handed_on().program_name, "JCDRATE2");
}

TEST_F(RateMain, AStartThatCannotWorkIsReportedAndReturnsToTheCaller) {
    // The control file is empty for all four starts, yet the first three report 98 or 105 and not
    // 99: a bad option or job cost not being installed wins over the missing control record.
    site.remove("JCCONTRL", "");
    const std::pair<Start, std::string> starts[] = {
        {{.option = "3"}, "Error 98"},
        {{.option = "0"}, "Error 98"},
        {{.adjust = [](SharedCommon& common) { common.job_cost_installed = 0; }}, "Error 105"},
        {category_defaults, "Error 99"},
    };
    for (const auto& [start, error] : starts) {
        Operator op(site, run_ratemain, start);
        EXPECT_TRUE(op.sees(error));
        op.leave("\n");
        EXPECT_EQ(op.chained_to(), "MENU");
    }
}

TEST_F(RateMain, TheFiveTypesStandSideBySideAndEachOnlyOnce) {
    std::vector<std::string> expected;
    for (const auto& [mode, keys, stored] : five_types) {
        SCOPED_TRACE(keys);
        Operator op(site, run_ratemain, mode);
        op.type("<F1>" + keys);
        // The samples run in order of their type digit, the first character stored, so appending
        // keeps the expected list in file order.
        expected.push_back(stored);
        EXPECT_EQ(rates(), expected);

        op.type(keys);
        EXPECT_TRUE(op.sees(25, duplicate_text));
        op.type("<Esc>");
        // After the refusal the entry is still on the screen, so the operator can correct it.
        EXPECT_TRUE(op.sees("0100"));
        op.leave("<Esc><Esc>");
        EXPECT_EQ(rates(), expected);
    }
}

TEST_F(RateMain, TwoStationsSavingTheSameRateAtOnceStoreItOnce) {
    const auto& [mode, keys, stored] = five_types[0];
    Operator op(site, run_ratemain, mode);
    const SharedCommon common{.data_path = site.data_path()};
    Locks theirs(common);
    // With the file locked here, the operator's save has to wait. The record is added before the
    // lock is released, so a duplicate check made before the wait would miss it.
    theirs.lock_file("JCRATES", LockKind::write);
    std::jthread slow_station([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        site.add("JCRATES", five_types[0].stored);
        theirs.unlock_file("JCRATES");
    });
    op.type("<F1>" + keys);
    // Waits for the thread before its record and the final file are looked at.
    slow_station.join();
    EXPECT_TRUE(op.sees(25, duplicate_text));
    EXPECT_THAT(rates(), ElementsAre(stored));
}

TEST_F(RateMain, EachModeFindsOnlyItsOwnTypes) {
    add_five_types();
    Operator employees(site, run_ratemain, employee_rates);
    // Types 1 and 2 are the employee records, so the second <F7> finds nothing although three
    // category records follow.
    employees.type("<F4><F9>");
    EXPECT_TRUE(employees.sees(7, 45, "Maya Okafor"));
    EXPECT_TRUE(employees.sees(15, 30, " 40.00"));
    EXPECT_TRUE(employees.type("<F7>").sees(9, 45, "Terminal signage"));
    EXPECT_TRUE(employees.sees(15, 30, " 50.00"));
    EXPECT_TRUE(employees.type("<F7>").sees("There is no next record."));

    Operator categories(site, run_ratemain, category_defaults);
    EXPECT_TRUE(categories.type("<F4>100<F9>").sees(10, 31, "  12.5"));
    EXPECT_TRUE(categories.type("<F5>").sees(10, 31, " 7.125"));
    EXPECT_TRUE(categories.type("<F5>").sees(18, 31, "H"));
    EXPECT_TRUE(categories.type("<F5>").sees("There is no next record."));
    // Deletes the type 5 record on display; the screen falls back to the type 4 record before it.
    categories.type("\n<F3>y");
    EXPECT_EQ(rates().size(), 4);
    EXPECT_TRUE(categories.sees(10, 31, " 7.125"));
}

TEST_F(RateMain, RatesTwoAndThreeDefaultOnlyWhileBlankAndAreNeverCut) {
    // Rate 2 defaults to 1.5 times rate 1 and rate 3 to twice it. 33.35 gives 50.025, stored as
    // 50.02. A result too wide for six characters leaves its field blank: 500 gives 750.00, but
    // not 1000.00. In the second case 55 is already filled in and stays, while the blank rate 3
    // becomes 80.00.
    const std::pair<std::string, std::string> cases[] = {
        {"33.35", " 33.35 50.02 66.70"},  {"\n55<Up>40", " 40.00 55.00 80.00"}, {"0", "  0.00            "},
        {"499.99", "499.99749.98999.98"}, {"500", "500.00750.00      "},        {"666.67", "666.67            "},
    };
    Operator op(site, run_ratemain, employee_rates);
    op.type("<F1>");
    for (const auto& [keys, stored] : cases) {
        op.type("100\n1\n\n" + keys + "<F9>");
        EXPECT_EQ(site.find<RateRecord>("JCRATES").whole.at(22, 18).text(), stored) << keys;
        // The next case uses the same key and would otherwise be refused as a duplicate.
        site.remove("JCRATES", "");
    }
}

TEST_F(RateMain, RefusesBadEntriesInPlaceAndEscWritesNothing) {
    // Rows without a message show their complaint beside the field. With 500 as rate 1, rate 3
    // would be 1000.00 and stays blank, so saving stops at rate 3 on row 15.
    const struct {
        const Start& mode;
        std::string keys;
        int row;
        std::string shown;    // on the field's row
        std::string message;  // on row 22
    } refusals[] = {
        {employee_rates, "999\n", 6, "*** Not in file ***"},
        {employee_rates, "100\n9\n", 7, "* Not in Employee file *"},
        {employee_rates, "200\n1\n8\n", 9, "*** Not in Job file ***"},
        {category_defaults, "100\n199\n", 6, "** Not a billing category"},
        {category_defaults, "100\n210\n", 6, "210", "Category must be a TIME or OUTSIDE PURCHASE."},
        {category_defaults, "100\n310\n\n100\n", 10, "100.00"},
        {category_defaults, "100\n110\n\n500<F9>", 15, "rate 3", "Rates must all be blank or all be filled."},
        {category_defaults, "100\n110\n2\n<F9>", 18, "Billing status"},
        {category_defaults, "100\n110\n\n\n\n\nb\n", 18, " B ", "Job number cannot be blank."},
    };
    for (const auto& [mode, keys, row, shown, message] : refusals) {
        SCOPED_TRACE(keys);
        Operator op(site, run_ratemain, mode);
        op.type("<F1>" + keys);
        EXPECT_EQ(op.beeps(), 1);
        if (!message.empty()) {
            EXPECT_TRUE(op.sees(22, message + "  Press <Esc>."));
            op.type("<Esc>");
            EXPECT_EQ(trim(op.row(22)), "");
        }
        EXPECT_TRUE(op.sees(row, shown));
        // The cursor must still be in the refused field, not on the next one.
        EXPECT_EQ(op.screen().cursor().row, row);
        op.leave("<Esc><Esc>");
    }
    EXPECT_THAT(rates(), IsEmpty());
}

TEST_F(RateMain, TheCategoryDecidesBetweenMarkupAndRatesAfreshForEachRecord) {
    Operator op(site, run_ratemain, category_defaults);
    op.type("<F1>100\n110\n2\n40<F9>");
    EXPECT_THAT(rates(), ElementsAre("401000002   110       40.00 60.00 80.00 0315241030"));

    // Moving from a time category to 310 drops the three rates and stores the markup in the same
    // record.
    op.type("<Esc><F4><F9><F2>\n310\n\n9\n");
    EXPECT_THAT(rates(), ElementsAre("401000002   310  9.00                   0315241030"));
    // With neither markup nor rates, the billing status N turns type 4 into type 5.
    op.type("<F2>\n120\n\n\n\n\nn\n");
    EXPECT_THAT(rates(), ElementsAre("501000002   120                        N0315241030"));
    op.type("<Esc><F4>\n\n\n");
    EXPECT_TRUE(op.is_at(10, 31));
}

TEST_F(RateMain, ACategoryInBothRangesCountsAsTime) {
    // Stretches the time range over 310, which is also an outside purchase; the cursor must then
    // go to rate 1 on row 13, not to the markup on row 10.
    site.edit<ProductionControlRecord>("JCCONTRL", "",
                                       [](const auto& control) { control.time_category_to.set("310"); });
    Operator op(site, run_ratemain, category_defaults);
    EXPECT_TRUE(op.type("<F1>100\n310\n\n").is_at(13, 31));
}

TEST_F(RateMain, AChangeMayKeepItsKeyButNotTakeAnothers) {
    add_five_types();
    std::vector<std::string> expected = rates();
    Operator op(site, run_ratemain, employee_rates);
    op.clock.minute = 45;
    // Adding job 2 to the first sample gives it the key of the second one.
    op.type("<F4><F9><F2>\n\n2<F9>");
    EXPECT_TRUE(op.sees(25, duplicate_text));
    EXPECT_EQ(rates(), expected);

    // The check has read the other record; the write must still go to this one.
    op.type("<Esc>\n\n \n41<F9>");
    // Rates 2 and 3 were already filled, so the new 41.00 does not recalculate them; the time
    // shows the changed clock.
    expected[0] = "10100    001          41.00 60.00 80.00 0315241045";
    EXPECT_EQ(rates(), expected);
}

TEST_F(RateMain, TheDuplicateCheckDoesNotHideAnotherStationsChange) {
    add_five_types();
    Operator op(site, run_ratemain, employee_rates);
    op.type("<F4><F9><F2>\n\n\n41\n");
    // Changes the record after the operator has read it but before the save. The duplicate check
    // reads the file again and must not make this newer version pass for the one the operator
    // started from.
    site.edit<RateRecord>("JCRATES", "1", [](const RateRecord& theirs) { theirs.rate_3.set(" 99.00"); });
    const auto stored = rates();
    op.type("<F9>");
    EXPECT_TRUE(op.sees("Another station changed this record"));
    EXPECT_TRUE(op.type("\n").sees(17, 30, " 99.00"));
    EXPECT_EQ(rates(), stored);
}

TEST_F(RateMain, ListsTheCodesOfEachFieldAndOnlyTheClientsJobs) {
    Operator op(site, run_ratemain, employee_rates);
    // Picks the second entry of each list: client, employee, then job.
    op.type("<F1><F4><Down>\n<F4><Down>\n<F4><Down>\n");
    EXPECT_TRUE(op.sees(6, 45, "Juniper & Vale Garden Centres Co"));
    EXPECT_TRUE(op.sees(7, 45, "Tomas Lindqvist"));
    EXPECT_TRUE(op.sees(9, 45, "Monthly advice column"));
}

}  // namespace
}  // namespace jc::test
