/*
 * Plays an operator at the keyboard: each test sets up a site, types keys into the running
 * program, and checks the screen, the stored records or the log. Expected records are built whole
 * by `estimate`, so a field that moves by one column fails the comparison. The first serial number
 * given out on a new site is 101, which shows whether a refused entry has used one up. One test
 * runs two stations at once and holds a lock to force them to meet.
 */
#include "programs/esentry/esentry.h"

#include <gmock/gmock.h>

#include <future>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "runtime/locks.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::string_view duplicate = "Record already on file.  Duplicates not allowed.  Press <Esc> to continue.";

// The key is client, job and category run together: 01000001110 is client 0100, job 0001, category
// 110. The 7 after it marks an estimate. The serial number is five wide, the amount nine and the
// hours six, and all are right-aligned.
std::string estimate(const std::string& key, const std::string& serial, const std::string& amount_and_hours = "") {
    return padded(key + "7" + serial + " 2403151030E5      " + amount_and_hours, JobMasterRecord::length);
}

TEST(EsEntry, StoresEstimatesToTheByteWithHoursOnlyForTime) {
    TestSite site;
    Operator op(site, run_esentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n110\n").sees(7, 40, "Copywriting"));
    // Category 210 is outside Time, so the amount is its last field: -75.5 completes the record
    // and the hours stay blank.
    op.leave("1800\n30\n100\n1\n210\n-75.5\n<Esc><Esc>");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(estimate("01000001110", "  101", "  1800.00 30.00"),
                                                      estimate("01000001210", "  102", "   -75.50")));
    EXPECT_EQ(site.actions(), "AA");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST(EsEntry, RefusesJobsThatAreNotOpenAndReservedCategories) {
    TestSite site;
    // Y is one of the two letters of "YC" in the program's key style, so job 3 has to read as
    // closed.
    site.edit<JobRecord>("JOB", "03000003", [](const JobRecord& job) { job.job_status.set("Y"); });
    site.add("BILLCAT", "980Reserved");
    Operator op(site, run_esentry);
    EXPECT_TRUE(op.type("<F1>300\n1\n").sees(6, 40, "***JOB CLOSED***"));
    EXPECT_TRUE(op.type("2\n").sees(6, 40, "*** Job INACTIVE ***"));
    EXPECT_TRUE(op.type("3\n").sees(6, 40, "***JOB CLOSED***"));
    EXPECT_TRUE(op.type("5\n").sees(6, 40, "*** Job is HELD ***"));
    EXPECT_TRUE(op.type("4\n").is_at(7, 31)) << "a speculative job may be estimated";
    EXPECT_TRUE(op.type("111\n").sees(7, 40, "** Not a billing category"));
    // 980 is on file, but the form's highest category is 979, so the cursor stays where it is.
    EXPECT_TRUE(op.type("980\n").is_at(7, 31));
}

TEST(EsEntry, WarnsOfAnEstimateInTheEstimatingModule) {
    TestSite site;
    // The estimate on file is for job 2 and category 120. Job 1 with 120 and job 2 with 110 each
    // differ in one part and must bring no warning.
    site.add("KMBILEST", padded("0100    120", 39) + "0002");
    Operator op(site, run_esentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n120\n").is_at(11, 31));
    EXPECT_TRUE(op.type("<Up><Up>2\n110\n").is_at(11, 31));
    op.type("<Up>120\n");
    EXPECT_TRUE(op.sees(13, "An estimate for this client-job is in the estimate file.  Do not add this"));
    EXPECT_TRUE(op.sees(14, "estimate.  Estimates should be added in the estimating module.  Press <Esc>."));
    EXPECT_FALSE(op.type("<Esc>").sees("estimating module"));
    // The record is still saved after the warning.
    op.type("5<F9>");
    EXPECT_EQ(site.actions(), "A");

    // Without the estimating module its file is skipped, and the entry that brought the warning
    // before now goes straight to the amount.
    site.settings.estimating_installed = false;
    EXPECT_TRUE(Operator(site, run_esentry).type("<F1>100\n2\n120\n").is_at(11, 31));
}

TEST(EsEntry, RefusesASecondEstimateWithoutTakingASerialNumber) {
    TestSite site;
    site.add("JCMASTER", estimate("01000001110", "    1"));
    Operator op(site, run_esentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n110\n50<F9>").sees(14, duplicate));
    // Esc acknowledges the message but leaves it on the screen; passing the client field, in the
    // next step, clears it.
    EXPECT_TRUE(op.type("<Esc>").sees(14, duplicate));
    EXPECT_FALSE(op.type("\n").sees(14, duplicate));
    op.type("\n120<F9>");
    // The new record has 101, the first number, so the refused attempt took none.
    EXPECT_THAT(site.records("JCMASTER"),
                ElementsAre(estimate("01000001110", "    1"), estimate("01000001120", "  101", "    50.00")));
}

TEST(EsEntry, AChangeRefusedAsADuplicateLeavesTheOtherEstimateAlone) {
    TestSite site;
    const std::string mine = estimate("01000001110", "    1", "    10.00");
    const std::string other = estimate("01000001120", "    2", "    20.00");
    site.add("JCMASTER", mine);
    site.add("JCMASTER", other);
    Operator op(site, run_esentry);
    // Moves the first estimate to category 120, which the second one already has.
    EXPECT_TRUE(op.type("<F4><F9><F2>\n\n120<F9>").sees(14, duplicate));
    // Back under its own key the record is not taken for a duplicate of itself, and the new amount
    // is stored.
    op.type("<Esc>\n\n110\n11<F9>");
    const std::string changed = estimate("01000001110", "    1", "    11.00");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(changed, other));
    op.type("<F3>y");
    // The log keeps the record before the change, after it, and as it was when deleted.
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("F" + mine + " ", "T" + changed + " ", "D" + changed + " "));
}

TEST(EsEntry, OfTwoStationsAddingTheSameEstimateOnlyOneGetsThrough) {
    TestSite site;
    Operator first(site, run_esentry);
    Operator second(site, run_esentry, {.station = "002"});
    first.type("<F1>100\n1\n110\n10");
    second.type("<F1>100\n1\n110\n20");

    // While the counter is held, a station that has passed the check stands between it and the write.
    SharedCommon common;
    common.data_path = site.data_path();
    Locks locks(common);
    // The serial number comes from this file, so the station that wins the key waits here, with
    // its claim made and its record not yet written.
    locks.lock_file("JCCONTRL", LockKind::write);
    auto first_saves = std::async(std::launch::async, [&] { first.type("<F9>"); });
    auto second_saves = std::async(std::launch::async, [&] { second.type("<F9>"); });
    const auto is_back = [](const auto& saves) { return saves.wait_for(1ms) == std::future_status::ready; };
    // One turn waits up to 1 ms for each station, so the loop gives up after some ten seconds. It
    // ends as soon as one of them is back.
    for (int i = 0; i < 5000 && !is_back(first_saves) && !is_back(second_saves); ++i) {
    }
    // The station that comes back while the counter is held is the one that was turned away; the
    // other is still waiting for its number.
    Operator& loser = is_back(first_saves) ? first : second;
    // Has to come before the two `get` calls, or the winner would wait for the lock and the test
    // for the winner.
    locks.unlock_file("JCCONTRL");
    first_saves.get();
    second_saves.get();

    EXPECT_TRUE(loser.sees(23, "Another station is updating this record.   Press <Esc>, then retry."));
    // By now the winner's record is written, so the retry meets an ordinary duplicate.
    EXPECT_TRUE(loser.type("<Esc><F9>").sees(14, duplicate));
    EXPECT_EQ(site.records("JCMASTER").size(), 1);
}

TEST(EsEntry, FindsEstimatesAmongTheOtherTypesAndStopsOnlyAboveTheClient) {
    TestSite site;
    // The same client, job and category under six other types, which the search has to pass over
    // on its way to type 7.
    for (const char type : std::string("123456")) site.add("JCMASTER", std::string("02000001110") + type + "    9");
    site.add("JCMASTER", estimate("01000001110", "    1"));
    site.add("JCMASTER", estimate("02000001110", "    2"));
    site.add("JCMASTER", estimate("03000001110", "    3"));
    Operator op(site, run_esentry);
    EXPECT_TRUE(op.type("<F4>200<F9>").sees(8, 31, "    2"));
    // The next estimate belongs to client 0300, above the one searched for, so serial 2 stays on
    // the screen.
    EXPECT_TRUE(op.type("<F7>\n").sees(8, 31, "    2"));
    // Backwards there is no such stop: the estimate of client 0100 is shown.
    EXPECT_TRUE(op.type("<F8>").sees(8, 31, "    1"));
    // Searches by serial number with the client left blank, so the step after it may go on to
    // client 0300.
    EXPECT_TRUE(op.type("<Esc><F4>\n\n\n2<F9>").sees(5, 31, "0200"));
    EXPECT_TRUE(op.type("<F7>").sees(8, 31, "    3"));
    EXPECT_TRUE(op.type("<F8><F2>\n\n\n").is_at(11, 31)) << "a change skips the serial number";
}

TEST(EsEntry, AnEstimateMovedWithinItsClientStaysShownThoughALongerCodeFollows) {
    TestSite site;
    site.add("CLIENT", "AB  Ad Bureau");
    site.add("JOB", "AB  0003Campaign");
    site.add("JCMASTER", estimate("AB  0001110", "    1", "   250.00"));
    site.add("JCMASTER", estimate("AB  0002110", "    2", "   250.00"));
    // ABC begins with the letters searched for and sorts after AB, so it is the record that
    // follows once estimate 2 has moved to job 3.
    site.add("JCMASTER", estimate("ABC 0001110", "    3", "   250.00"));
    Operator op(site, run_esentry);
    op.type("<F4>ab<F9><F5><F2>\n3\n<F9>");
    EXPECT_TRUE(op.sees(24, "<F2>=Chg"));
    EXPECT_TRUE(op.sees(6, 31, "0003"));
    EXPECT_TRUE(op.sees(8, 31, "    2"));
}

}  // namespace
}  // namespace jc::test
