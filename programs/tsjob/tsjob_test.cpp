/*
 * Drives the program from its first key to its exit and checks screens, stored bytes and journals.
 * A test builds a site, may add charges to it, types keys through an Operator and then reads the
 * files. Some tests edit or remove records between two strokes, or run a second station, to play a
 * change made elsewhere; the place of those calls among the keys is what such a test is about.
 * Journal entries begin with A for an added charge, F and T for one before and after a change, and
 * D for a deleted one.
 */
#include "programs/tsjob/tsjob.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/charge_fixtures.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Client 100, job 1, category 110, employee 2, day 14. At 45.00 an hour the 7.5 hours come to
// 337.50.
constexpr const char* whole_charge = "<F1>100\n1\n110\n\n2\n\n14\n\nHeadlines\n7.5<F9>";
// A search with no values shows the first charge that may be shown, and F2 begins to change it.
constexpr const char* change_first = "<F4><F9><F2>";
// Five Enters keep client, job, category, source and employee; Down then passes over the date.
constexpr const char* to_description = "\n\n\n\n\n<Down>";
constexpr const char* key_change_warning = "WARNING: You have just changed the client code,job";

Record<JobMasterRecord> stored_charge(const TestSite& site) {
    return site.find<JobMasterRecord>("JCMASTER");
}

TEST(TsJob, StoresAnOrdinaryChargeToTheByteAndLogsIt) {
    TestSite site;
    Operator op(site, run_tsjob);
    op.type("<F1>100\n1\n110\n\n2\n");
    EXPECT_TRUE(op.sees(4, 35, "Harbor Light Ferries"));
    EXPECT_TRUE(op.sees(8, 35, "Normal billing    Charge by employee  rate 1"));
    op.type("\n14\n\nHeadlines\n7.5\n");
    EXPECT_TRUE(op.sees(18, 26, "  337.50"));
    op.leave("<F9><Esc><Esc>");

    // Key 01000001110, type 1, serial 101 in five places, source T, then the stamp 2403151030 and
    // further on the work date 240314. The amounts are 7.5 x 12.50 = 93.75 and 7.5 x 45.00 =
    // 337.50.
    const std::string stored = "010000011101  101T2403151030B5240314002" + padded("Headlines", 50) +
                               "  7.50100     93.75  337.50  14100.00" + blanks(48) + "0" + blanks(10);
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(stored));
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + stored + " "));
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "  102");
    EXPECT_EQ(op.chained_to(), "MENU");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST(TsJob, StoresAQuoteToTheByteAndFlagsItsJobAsItIsNow) {
    TestSite site;
    Operator op(site, run_tsjob);
    // No second F9 is typed: the Enter after 2400 stores the quote. The job is renamed in between,
    // after the program has read it, so writing back the copy in memory would lose the new name.
    op.type("<F1>100\n1\n120\nq\n\n\n14\n\nAs quoted<F9>2400");
    site.edit<JobRecord>("JOB", "01000001", [](auto& job) { job.job_description.set("Renamed meanwhile"); });
    op.type("\n");

    EXPECT_THAT(site.records("JCMASTER"),
                ElementsAre("010000011201  101Q2403151030B2240314   " + padded("As quoted", 50) +
                            "      004           2400.00  12200.00" + blanks(48) + "0" + blanks(10)));
    const auto job = site.find<JobRecord>("JOB", "01000001");
    EXPECT_EQ(job.quote_activity.text(), "Y");
    EXPECT_EQ(trim(job.job_description), "Renamed meanwhile");
}

TEST(TsJob, JournalsTheChangeAndDeleteOfAPostedChargeInOrder) {
    TestSite site;
    const std::string before = add_charge(site, {.posted = true});
    Operator op(site, run_tsjob, {.station = "002"});
    op.type(change_first).type(to_description).type("\n2<F9>");
    // Two hours make 2 x 12.50 = 25 and 2 x 45.00 = 90.00. The 2 before the last ten blanks, where
    // a new charge has 0, marks a change after posting.
    const std::string after = "010000011101    7T2403151030B5240301002" + padded("Headlines", 50) +
                              "  2.00100Y       25   90.00  14100.00" + blanks(48) + "2" + blanks(10);
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(after));

    op.type("<F3>y");
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
    EXPECT_THAT(site.records("JCLOG002"), ElementsAre("F" + before + " ", "T" + after + " ", "D" + after + " "));
    // An adjustment holds only the first 137 bytes of the charge, which end ahead of that mark.
    EXPECT_THAT(site.records("JCTIMADJ"),
                ElementsAre("F" + before.substr(0, 137), "T" + after.substr(0, 137), "D" + after.substr(0, 137)));
}

TEST(TsJob, AChargeNotYetPostedNeedsNoAdjustmentAndTheLogOutlivesTheRun) {
    TestSite site;
    Operator(site, run_tsjob).type(whole_charge).leave("<Esc><Esc>");
    // F9 straight after F2 alters no field and is still logged as F and T. The A from the first
    // run stands before them, so the second run adds to the log and does not start it afresh.
    Operator(site, run_tsjob).type(change_first).type("<F9><F3>y");
    EXPECT_EQ(site.actions(), "AFTD");
    EXPECT_EQ(site.actions("JCTIMADJ"), "");
}

TEST(TsJob, BilledChargesShowOnlyOnRequestAndCannotBeTouched) {
    TestSite site;
    const std::string billed = add_charge(site, {.status = "D"});
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type("<F4><F9>").sees(25, "Record not found."));
    // The space dismisses the message. Ctrl-D lets billed charges be shown, with an asterisk at
    // the top left as the sign, and Alt-D ends that.
    EXPECT_TRUE(op.type(" <Ctrl-D>").sees(2, 1, "*═"));
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_TRUE(op.type("<F4><F9>").sees(15, 35, "**Billed**"));

    op.type("<F2>x");
    EXPECT_TRUE(op.sees(22, "Billed records can't be changed.  Press <Esc>."));
    EXPECT_EQ(op.beeps(), 2) << "one for the message, one for a key that does not dismiss it";
    EXPECT_TRUE(op.type("<Esc><F3>y").sees(22, "Billed records can't be deleted.  Press <Esc>."));
    EXPECT_TRUE(op.type("\n").sees(24, "<F2>=Chg"));
    EXPECT_FALSE(op.sees("Billed records"));
    EXPECT_TRUE(op.type("<Alt-D>").sees(2, 1, "══"));
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(billed));
    EXPECT_EQ(site.actions(), "");
}

TEST(TsJob, ASearchFindsOnlyTimeAndEndsWithItsClientWhereBrowsingGoesOn) {
    TestSite site;
    // AB and ABC share their first letters, so a search that compared only the two typed letters
    // would run on into ABC. The estimate comes first in AB and must be passed over.
    add_charge(site, {.key = "AB  0001110", .type = RecordType::estimate});
    add_charge(site, {.key = "AB  0001120", .description = "Wanted"});
    add_charge(site, {.key = "ABC 0001110", .description = "Next client"});
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type("<F4>ab<F9>").sees(11, 26, "Wanted"));
    EXPECT_TRUE(op.type("<F5>").sees("There is no next record."));
    EXPECT_TRUE(op.type(" <F7>").sees(11, 26, "Next client"));
}

TEST(TsJob, ASearchCanAskForTheSerialNumber) {
    TestSite site;
    add_charge(site, {});
    Operator op(site, run_tsjob);
    // The added charge has serial 7 and 1.00 hours, the typed one serial 101 and 7.50 hours, so
    // the hours tell which was found.
    op.type(whole_charge).type("<Esc><F4>").type(to_description).type("\n\n\n\n\n\n\n101<F9>");
    EXPECT_TRUE(op.sees(12, 26, "  7.50"));
}

TEST(TsJob, AfterADeleteTheSearchStaysWithItsClient) {
    TestSite site;
    add_charge(site, {.key = "AB  0001110", .description = "Remaining"});
    add_charge(site, {.key = "AB  0001120"});
    add_charge(site, {.key = "ABC 0001110", .description = "Next client"});
    Operator op(site, run_tsjob);
    // F7 twice goes on through AB into ABC, and F6 comes back to AB 0001120, which is deleted. ABC
    // follows it in the file, yet the charge shown must be AB 0001110.
    EXPECT_TRUE(op.type("<F4>ab<F9><F7><F7><F6><F3>y").sees(11, 26, "Remaining"));
}

TEST(TsJob, AfterAChargeIsMovedOrDeletedTheSearchShowsTheNearestOfItsClient) {
    struct Case {
        const char* what;
        const char* keys;
        const char* shown;  // the description
        const char* job;
    };
    // In a move, the x dismisses the warning window and the second F9 saves. A charge moved within
    // its client stays on the screen under job 0003; one that leaves the client gives way to a
    // neighbour there, as Bravo does to Alpha.
    const Case cases[] = {
        {"the last moved within its client", "<F4>100<F9><F5><F2>\n3\n<F9>x<F9>", "Bravo", "0003"},
        {"the last moved to the next client", "<F4>100<F9><F5><F2>ab\n2\n<F9>x<F9>", "Alpha", "0001"},
        {"the first moved, going backward", "<F4>100<F9><F5><F6><F2>\n3\n<F9>x<F9>", "Alpha", "0003"},
        {"the last of a client whose code begins another's", "<F4>ab<F9><F5><F2>\n3\n<F9>x<F9>", "Ad two", "0003"},
        {"the last deleted", "<F4>100<F9><F5><F3>y", "Alpha", "0001"},
        {"the first deleted, going backward", "<F4>100<F9><F5><F6><F3>y", "Bravo", "0002"},
        {"the last of a client whose code begins another's deleted", "<F4>ab<F9><F5><F3>y", "Ad one", "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSite site;
        site.add("CLIENT", "AB  Ad Bureau");
        for (const char* job : {"AB  0001", "AB  0002", "AB  0003"}) site.add("JOB", std::string(job) + "Campaign");
        // Clients 0050 and ABC lie at the two ends, to catch a step beyond the client in either
        // direction.
        add_charge(site, {.key = "00500001110", .description = "Earlier client"});
        add_charge(site, {.key = "01000001110", .description = "Alpha"});
        add_charge(site, {.key = "01000002110", .description = "Bravo"});
        add_charge(site, {.key = "AB  0001110", .description = "Ad one"});
        add_charge(site, {.key = "AB  0002110", .description = "Ad two"});
        add_charge(site, {.key = "ABC 0001110", .description = "Next client"});
        Operator op(site, run_tsjob);
        op.type(c.keys);
        EXPECT_TRUE(op.sees(24, "<F2>=Chg"));
        EXPECT_TRUE(op.sees(11, 26, c.shown));
        EXPECT_TRUE(op.sees(5, 26, c.job));
    }
}

TEST(TsJob, AfterADeleteOrAMoveTheNearestChargeIsFoundPastAdvancesAtTheEndsOfTheFile) {
    struct Case {
        const char* what;
        const char* keys;
        const char* shown;  // the description
        const char* category;
    };
    // The lone space dismisses the message that there is no previous or next charge; the delete
    // then still works on the charge last shown.
    const Case cases[] = {
        {"the first deleted, after no previous one", "<F6> <F3>y", "Three", "110"},
        {"the last deleted", "<F5><F3>y", "One", "110"},
        {"the last deleted, after no next one", "<F5><F5> <F3>y", "One", "110"},
        {"the last moved to another category", "<F5><F2>\n\n120<F9>x<F9>", "Three", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSite site;
        // Advances under categories 050 and 860 are the first and last records of the file, so a
        // step from either charge can run into one. The two charges share one key, so the key
        // alone cannot tell them apart.
        add_charge(site, {.key = "01000001050", .type = RecordType::advance_billing});
        add_charge(site, {.key = "01000001110", .description = "One"});
        add_charge(site, {.key = "01000001110", .description = "Three"});
        add_charge(site, {.key = "01000001860", .type = RecordType::advance_billing});
        Operator op(site, run_tsjob);
        op.type("<F4>100<F9>").type(c.keys);
        EXPECT_TRUE(op.sees(24, "<F2>=Chg"));
        EXPECT_TRUE(op.sees(11, 26, c.shown));
        EXPECT_TRUE(op.sees(6, 26, c.category));
    }
}

TEST(TsJob, MovingAChargeWarnsOnceAndCutsItsLinks) {
    TestSite site;
    add_charge(site, {});
    site.edit<JobMasterRecord>("JCMASTER", "", [](auto& charge) { charge.time.linked_job_number.set("0009"); });
    Operator op(site, run_tsjob);
    op.type(change_first).type("\n\n130<F9>");
    EXPECT_TRUE(op.sees(3, 12, std::string("║") + key_change_warning));
    EXPECT_TRUE(op.sees(17, 13, "    option, then your Time History reports and "));
    EXPECT_TRUE(op.sees(23, 13, "                 Press any key to continue"));
    op.type("x");
    EXPECT_TRUE(op.sees(23, 2, "**Press <F9> to continue or <Esc> to terminate and not change this record."));
    op.type("<Esc>");
    EXPECT_EQ(site.actions(), "");

    // The category is changed to 130, warned about, then set back to 110 before the second F9, so
    // the charge is saved with its link kept and no second question.
    op.type(change_first).type("\n\n130<F9>x\n\n110<F9>");
    EXPECT_EQ(site.actions(), "FT");
    EXPECT_EQ(stored_charge(site).time.linked_job_number.text(), "0009") << "the move was taken back";

    // Each change asks anew, so the x is needed once more.
    op.type(change_first).type("\n\n130<F9>x<F9>");
    EXPECT_EQ(site.actions(), "FTFT");
    EXPECT_EQ(stored_charge(site).billing_category.text(), "130");
    EXPECT_TRUE(stored_charge(site).time.linked_job_number.is_blank());
    EXPECT_FALSE(op.sees("**Press <F9>"));

    // Gone meanwhile: the move is dropped, and its question goes from behind the news.
    op.type(change_first).type("\n\n110<F9>x");
    site.remove("JCMASTER", "");
    EXPECT_TRUE(op.type("<F9>").sees("Another station changed or deleted this record"));
    EXPECT_FALSE(op.sees("**Press <F9>"));
}

TEST(TsJob, TheWarningAndTheAdjustmentsComeOnlyWithTheirModules) {
    for (const bool estimating : {true, false}) {
        TestSite site;
        // With time adjustment off, estimating alone decides whether the question comes, and even
        // a posted charge gets no adjustment file.
        site.settings.time_adjust_installed = false;
        site.settings.estimating_installed = estimating;
        add_charge(site, {.posted = true});
        site.edit<JobMasterRecord>("JCMASTER", "", [](auto& charge) { charge.time.linked_job_number.set("0009"); });
        Operator op(site, run_tsjob);
        EXPECT_EQ(op.type(change_first).type("\n\n130<F9>").sees(key_change_warning), estimating);
        if (estimating) op.type("x<F9>");
        EXPECT_EQ(site.actions(), "FT");
        EXPECT_FALSE(site.has_file("JCTIMADJ.IDX"));
        EXPECT_TRUE(stored_charge(site).time.linked_job_number.is_blank()) << "moved without a warning";
    }
}

TEST(TsJob, WithoutJobCostingASearchEndsAndNoLogIsMade) {
    TestSite site;
    site.settings.job_cost_installed = false;
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type("<F4><F9>").sees(25, "Record not found."));
    op.leave(" <Esc>");
    EXPECT_FALSE(site.has_file("JCLOG001.IDX"));
}

TEST(TsJob, AQuoteScanInTheMiddleOfAChangeDoesNotHideAnotherStationsChange) {
    TestSite site;
    add_charge(site, {"02000001110"});
    const std::string quote = add_charge(site, {"02000001110", "Q", "B", "900.00"});
    Operator op(site, run_tsjob);
    op.type("<F4><F9><F5><F2>");
    Operator other(site, run_tsjob, {.station = "002"});
    other.type("<F4><F9><F5><F2>").type(to_description).type("Theirs<F9>");
    const std::string theirs = site.records("JCMASTER").front();

    // Both stations have the same charge open. Looking through the job's quotes on the way must
    // not replace the copy that this station compares with the file at the save.
    op.type(to_description).type("Mine<F9>");
    EXPECT_TRUE(op.sees("Another station changed this record"));
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(theirs, quote));
    EXPECT_TRUE(op.type(" ").sees(11, 26, "Theirs"));

    // No F2 is needed: the change goes on from the other station's version, so that version is
    // what the log has under F.
    op.type(to_description).type("Both<F9>");
    const std::string both = site.records("JCMASTER").front();
    EXPECT_EQ(trim(Record<JobMasterRecord>(both).time.description), "Both");
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("F" + theirs + " ", "T" + both + " "));
}

TEST(TsJob, AChargeBilledWhileItWasBeingChangedIsLeftAlone) {
    TestSite site;
    add_charge(site, {});
    Operator op(site, run_tsjob);
    op.type(change_first);
    // A small d counts as billed just as D does. It is set after F2 has been allowed, so only a
    // check at the save can catch it.
    site.edit<JobMasterRecord>("JCMASTER", "", [](auto& charge) { charge.billing_status.set("d"); });
    EXPECT_TRUE(op.type("<F9> ").sees(22, "Billed records can't be changed."));
    EXPECT_TRUE(op.type("<Esc>").sees(24, "<F2>=Chg"));
    EXPECT_TRUE(stored_charge(site).is_billed());
    EXPECT_EQ(site.actions(), "");
}

TEST(TsJob, ARecordThatMustExistAndIsGoneIsAnErrorThatLeadsBackToTheMenu) {
    const std::pair<const char*, const char*> cases[] = {{"EMPLOYEE", "Error 90"}, {"JCCONTRL", "Error 91"}};
    for (const auto& [file, error] : cases) {
        TestSite site;
        Operator op(site, run_tsjob);
        // Stops before the hours, with the employee already accepted, so the loss shows up only at
        // the 1 and F9.
        op.type("<F1>100\n1\n110\n\n2\n\n14\n\n\n");
        site.remove(file, "");
        EXPECT_TRUE(op.type("1<F9>").sees(error));
        op.leave(" ");
        EXPECT_EQ(op.chained_to(), "MENU");
        EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
        EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
    }
}

TEST(TsJob, TheFileThatCouldNotBeLockedIsTheOneTheErrorNames) {
    TestSite site;
    std::filesystem::remove(site.data_path() + "STATIONS.LCK");
    std::filesystem::create_directory(site.data_path() + "STATIONS.LCK");  // so that no lock can be had
    Operator op(site, run_tsjob);
    EXPECT_TRUE(op.type(whole_charge).sees("Error 249"));
    EXPECT_TRUE(op.sees("File JCCONTRL   Operation lock "));
    op.leave(" ");
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
}

TEST(TsJob, StartedByHandItLeavesAfterTheOneReport) {
    const TestSite site;
    // With nothing handed over, one key after the message ends the program, and the ending itself
    // carries the complaint.
    Operator op(site, run_tsjob, {.handed_over = ""});
    op.leave(" ");
    EXPECT_THAT(op.ending().complaint, testing::StartsWith("Error 245"));
}

}  // namespace
}  // namespace jc::test
