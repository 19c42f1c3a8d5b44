/*
 * Checks the day count and span rules directly, then runs RTENTRY with a scripted operator and
 * compares screens, JCMASTER records and log lines with exact text. The retainer helper builds the
 * expected record, so a change in the record layout has to be made there as well. The program
 * tests cover storing, refused months, refused jobs, searching with change and delete, and starts
 * that cannot go on.
 */
#include "programs/rtentry/rtentry.h"

#include <gmock/gmock.h>

#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "programs/rtentry/billing_span.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 750.00 a month from March to December 2024.
std::string retainer(const std::string& key, const std::string& serial, const std::string& account = "4500.00") {
    // `key` is client, job and category, as in 0100 0001 850; the 4 after it is the record type.
    // Then come the serial number, a blank, the stamp, the description, a nine-character amount,
    // the first and last billing as year and month, the billed flag and the account.
    return key + "4" + serial + " 2403151030" + blanks(8) + padded("Monthly retainer", 50) + "   750.00202403202412N" +
           account + blanks(70);
}

TEST(BillingSpan, CountsDaysFrom1981) {
    EXPECT_EQ(rtentry::day_number(1981, 1, 1), 0);
    EXPECT_EQ(rtentry::day_number(1981, 12, 31), 364);
    // Four years of 365 days plus the leap day of 1984.
    EXPECT_EQ(rtentry::day_number(1985, 1, 1), 1461);
    // 1 January 1980 is day -366; adding 31 + 28 - 1 gives -308.
    EXPECT_EQ(rtentry::day_number(1980, 2, 28), -308);
    // One more than a signed 16-bit integer can hold, so the count needs a wider type.
    EXPECT_EQ(rtentry::day_number(2070, 9, 19), 32768);
}

TEST(BillingSpan, OnlyAPositiveAmountMayRunForMoreThanAMonth) {
    const std::string_view reversed = "Last billing is before first.";
    const std::string_view too_long = "More than one month";
    const struct {
        const char* amount;
        std::string first;
        std::string last;
        std::string_view objection;
    } cases[] = {
        {"100.00", "199001", "198912", reversed}, {"0.00", "199002", "199001", reversed},
        {"100.00", "199001", "209012", ""},       {"0.00", "199001", "199001", ""},
        {"0.00", "199001", "199002", ""},         {"0.00", "199001", "199003", too_long},
        {"-5.00", "199202", "199203", ""},        {"-5.00", "199012", "199101", ""},
        {"-5.00", "199912", "200001", ""},        {"-5.00", "199001", "209001", too_long},
        {"-5.00", "207008", "207009", ""},        {"-5.00", "208012", "208101", ""},
        {"-5.00", "198012", "198101", ""},        {"-5.00", "000012", "000101", ""},
    };
    const Record<JobMasterRecord> record;
    // The -5.00 cases cross awkward points in the count: 2070-08 to 2070-09 passes day 32768,
    // 1980-12 to 1981-01 passes day 0, and 0000-12 to 0001-01 leaves year 0. Each is 30 or 31 days
    // long and so allowed.
    for (const auto& [amount, first, last, objection] : cases) {
        record.retainer.monthly_amount.set_right(amount);
        // All six characters are passed; the year field keeps the first four.
        record.retainer.first_billing_year.set(first);
        record.retainer.first_billing_month.set(first.substr(4));
        record.retainer.last_billing_year.set(last);
        record.retainer.last_billing_month.set(last.substr(4));
        EXPECT_EQ(rtentry::objection_to_span(record.retainer), objection) << amount << " " << first << " " << last;
    }
}

TEST(RtEntry, StoresARetainerToTheByteAndFlagsItsJob) {
    TestSite site;
    site.edit<ProductionControlRecord>("JCCONTRL", "", [](const auto& control) { control.next_serial.set("00042"); });
    Operator op(site, run_rtentry);
    op.type("<F1>100\n1\n");
    EXPECT_TRUE(op.sees(7, 27, "850           Monthly retainer"));
    EXPECT_TRUE(op.is_at(10, 27));
    // Another station renames the job during the entry. Marking the job as a retainer job must not
    // write the old description back.
    site.edit<JobRecord>("JOB", "01000001", [](const JobRecord& job) { job.job_description.set("Renamed"); });
    op.leave("\n750\n3\n2024\n12\n2024\n\n<Esc><Esc>");

    const std::string stored = retainer("01000001850", "00042");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(stored));
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + stored + " "));
    // The record keeps 00042 with its zeros, while the following number is written back filled
    // with blanks.
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "   43");
    const auto job = site.find<JobRecord>("JOB", "01000001");
    EXPECT_EQ(job.retainer_billing.text(), "Y");
    EXPECT_EQ(trim(job.job_description), "Renamed");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST(RtEntry, RefusedMonthsStayToBeCorrected) {
    TestSite site;
    Operator op(site, run_rtentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n\n0\n1\n1990\n3\n1989\n").sees(14, 27, "03-1989          Last billing is before"));
    // An amount of 0 may not run from January to March 1990, 59 days. The trailing blanks show
    // that the longer message before it was wiped, and <F9> stored nothing.
    EXPECT_TRUE(op.type("1990<F9>").sees(14, 44, "More than one month          "));
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
    // February is 28 days after January, so the same save now goes through.
    op.type("<Up>2<F9>");
    EXPECT_EQ(site.find<JobMasterRecord>("JCMASTER").serial_number.text(), "  101");
    EXPECT_FALSE(op.sees("More"));
}

TEST(RtEntry, RefusesClosedInactiveHeldAndSpeculativeJobs) {
    TestSite site;
    site.edit<JobRecord>("JOB", "03000003", [](const JobRecord& job) { job.inactive_flag.set("H"); });
    site.edit<JobRecord>("JOB", "03000005", [](const JobRecord& job) { job.job_status.set("Y"); });
    Operator op(site, run_rtentry);
    EXPECT_TRUE(op.type("<F1>300\n1\n").sees(6, 41, "*** Job CLOSED ***"));
    EXPECT_TRUE(op.type("6\n").sees(6, 41, "*** Job INACTIVE ***"));
    EXPECT_TRUE(op.type("3\n").sees(6, 41, "*** Job is HELD ***"));
    EXPECT_TRUE(op.type("4\n").sees(23, "Can't have Retainers on speculative jobs. Press ESC."));
    EXPECT_TRUE(op.type("<Esc>5\n").sees(23, "speculative"));
    // Job 5 was refused above only because it followed speculative job 4. Starting a new entry
    // clears the flag, and the job is accepted.
    EXPECT_TRUE(op.type("<Esc><Esc><F1>300\n5\n").is_at(10, 27));
}

TEST(RtEntry, FindsOnlyItsCategoryButCanBrowseToAnotherAndChangeIt) {
    TestSite site;
    // Gives each type except 4, the retainer, a record with the same key start; the search must
    // skip them all.
    for (const char type : std::string("123567")) site.add("JCMASTER", std::string("01000001850") + type + "    9");
    const std::string other_category = retainer("01000001110", "    6", "9999.99");
    site.add("JCMASTER", other_category);
    site.add("JCMASTER", retainer("01000001850", "    7"));
    Operator op(site, run_rtentry);
    EXPECT_TRUE(op.type("<F4><F9>").sees(8, 27, "    7"));
    // The search stops at serial 7 although the retainer in category 110 sorts before it. The
    // second search shows that a serial number can be typed.
    EXPECT_TRUE(op.type("<F7>\n<Esc><F4>100\n1\n7<F9>").sees(12, 27, "   750.00"));
    // <F8> goes back past the category limit to the retainer in 110, which can then be changed.
    EXPECT_TRUE(op.type("<F8><F2>\n\n").is_at(10, 27));
    op.type("<F9><F3>y");
    // Saving without typing anything still replaces the account 9999.99 with that of category 110.
    // The log holds the record before and after the change, then the deletion.
    const std::string changed = retainer("01000001110", "    6", "4100.00");
    EXPECT_THAT(site.records("JCLOG001"),
                ElementsAre("F" + other_category + " ", "T" + changed + " ", "D" + changed + " "));
}

TEST(RtEntry, ReturnsToTheMenuWithoutItsCategoryOrTheControlRecord) {
    TestSite site;
    const std::pair<const char*, const char*> cases[] = {
        {"BILLCAT", "Can't continue.  Retainer billing category not in file.  Press any key."},
        {"JCCONTRL", "Error 90"},
    };
    for (const auto& [emptied, message] : cases) {
        // BILLCAT is still empty in the second round, so Error 90 also shows that the control
        // record is checked first.
        site.remove(emptied, "");
        Operator op(site, run_rtentry);
        EXPECT_TRUE(op.sees(message));
        op.leave("x");
        EXPECT_EQ(op.chained_to(), "MENU");
    }
}

}  // namespace
}  // namespace jc::test
