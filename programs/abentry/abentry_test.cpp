/*
 * Drives the advance billing program through typed keys and checks the screen, the stored records,
 * the log and the posting file. The helpers build the expected record images byte by byte, so a
 * shifted field shows up as a failed comparison. The cases go from storing and posting, also by
 * two stations at once, through refusals and notes to the override keys, searching and a missing
 * category. An operator's keys carry on from where the last ones left the screen, so their order
 * within a test matters.
 */
#include "programs/abentry/abentry.h"

#include <gmock/gmock.h>

#include <future>
#include <set>

#include "datafiles/charge_records.h"
#include "datafiles/setup_records.h"
#include "runtime/plain_file.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An advance of 500.00, with 125.50 applied, of 15 March 1991.
std::string advance(const std::string& client_job, const std::string& serial, char billed_yet) {
    // The pieces are joined without separators, so client_job must have 8 characters and serial 5,
    // or everything after them shifts. The '5' behind category 860 is the record type, which the
    // search test leaves out of its list of others.
    return client_job + "8605" + serial + " 2403151030B5910315" + padded("Advance billing", 50) + "   500.00" +
           billed_yet + "   125.502300.00" + blanks(73);
}

std::string postings(const TestSite& site) {
    // value() throws if the file is not there, so a test that expects postings fails at once
    // without it.
    return read_whole_file(site.data_path() + "WTPOST.DAT").value();
}

// The key is client, job and yymm, 12 characters. With 3 for the category, 12 for the amount set
// to the right, 8 blanks, the "P", 10 blanks and the line end, that makes 48. The amount may not
// be longer than 12.
std::string posting(const std::string& key, const std::string& amount) {
    return key + "003" + blanks(12 - amount.size()) + amount + blanks(8) + "P" + blanks(10) + "\n\r";
}

TEST(AbEntry, StoresPostsAndLogsABilledAdvanceToTheByte) {
    TestSite site;
    Operator op(site, run_abentry);
    op.type("<F1>100\n1\n");
    EXPECT_TRUE(op.sees(5, 46, "Harbor Light Ferries"));
    EXPECT_TRUE(op.sees(7, 27, "860                Advance billing"));
    // The month and year are proposed and the day is left for the operator.
    EXPECT_TRUE(op.sees(12, 27, "03-  -24"));
    EXPECT_TRUE(op.is_at(11, 27));
    op.leave("\n\n15\n91\n500\ny\n125.5\n<Esc><Esc>");

    const std::string stored = advance("01000001", "  101", 'Y');
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(stored));
    // A log entry is the action letter, the record image and a blank.
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + stored + " "));
    // What is posted is the advance less the applied amount, 500.00 - 125.50 = 374.50, under the
    // month of the typed date, 9103.
    EXPECT_EQ(postings(site), "010000019103003      374.50        P          \n\r");
    EXPECT_EQ(op.chained_to(), "MENU");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST(AbEntry, PostsOnlyWhatIsAddedAlreadyBilled) {
    TestSite site;
    Operator op(site, run_abentry);
    // Not billed, so it is stored without a posting.
    op.type("<F1>100\n1\n\n\n1\n\n10<F9>");
    op.type("100\n2\n\n\n1\n\n-50\ny<F9>");
    // Applied in full, it still posts, with an amount of 0.00.
    op.type("100\n3\n\n\n1\n\n70.10\ny\n70.10\n<Esc>");
    // Marks the last advance shown as billed and then deletes it with the override key. Neither
    // step may add a posting.
    op.type("<F4><F9><F2>\n\n\n\n\n\n\ny<F9><Alt-F3>y");
    // Three inserts, one change logged as a before and after pair, F and T, and one deletion.
    EXPECT_EQ(site.actions(), "AAAFTD");
    EXPECT_EQ(postings(site), posting("010000022403", "-50.00") + posting("010000032403", "0.00"));
}

TEST(AbEntry, LeavesThePostingFileAloneWithoutProfessionalReporting) {
    TestSite site;
    site.settings.prof_reporting_installed = false;
    Operator(site, run_abentry).leave("<F1>100\n1\n\n\n1\n\n10\ny<F9><Esc><Esc>");
    // The advance itself is still stored and logged.
    EXPECT_EQ(site.actions(), "A");
    EXPECT_FALSE(site.has_file("WTPOST.DAT"));
}

TEST(AbEntry, TwoStationsAtOnceLoseNoPostingAndShareNoSerialNumber) {
    constexpr int each = 20;
    TestSite site;
    const auto work = [&](const std::string& station, const std::string& job) {
        Operator op(site, run_abentry, {.station = station});
        op.type("<F1>");
        for (int i = 0; i < each; ++i) op.type("100\n" + job + "\n\n\n1\n\n10\ny<F9>");
    };
    // A thread of its own lets both stations work on the same files at the same time.
    auto other = std::async(std::launch::async, work, "002", "2");
    work("001", "1");
    // Waits for the other station, and throws here whatever it threw, so the files are not read
    // while it still writes.
    other.get();

    std::set<std::string> serials;
    for (const auto& image : site.records("JCMASTER"))
        serials.insert(Record<JobMasterRecord>(image).serial_number.text());
    // A set drops duplicates, so 40 entries mean that no two records share a number.
    EXPECT_EQ(serials.size(), 2 * each);
    // The 20 postings of a station are identical, and a plain set would count them as one.
    std::multiset<std::string> posted;
    const std::string file = postings(site);
    // Steps by the record length of 48. A posting written over or cut short would upset the pieces
    // and lower the counts below.
    for (std::size_t at = 0; at < file.size(); at += 48) posted.insert(file.substr(at, 48));
    EXPECT_EQ(posted.count(posting("010000012403", "10.00")), each);
    EXPECT_EQ(posted.count(posting("010000022403", "10.00")), each);
}

TEST(AbEntry, RefusesUnknownCodesAndJobsThatAreNotOpen) {
    const struct {
        const char* keys;
        int row;
        const char* text;
    } cases[] = {
        {"999\n", 5, "*** Not in file ***"},      {"300\n9\n", 6, "*** Not in Job file ***"},
        {"300\n1\n", 6, "***Job closed***"},      {"300\n2\n", 6, "***Job not Active ***"},
        {"300\n6\n", 6, "***Job not Active ***"},
    };
    TestSite site;
    Operator op(site, run_abentry);
    for (const auto& [keys, row, text] : cases) {
        op.type("<F1>").type(keys);
        EXPECT_TRUE(op.sees(row, 46, text));
        // The cursor is still on the refused code, in row 5 for the client and row 6 for the job.
        EXPECT_TRUE(op.is_at(row, 27));
        op.type("<Esc>");
    }
    EXPECT_TRUE(op.type("<F1>300\n5\n").is_at(11, 27)) << "a held job may have an advance";
}

TEST(AbEntry, ASpeculativeJobStopsTheRecordUntilItIsLeft) {
    TestSite site;
    Operator op(site, run_abentry);
    const std::string refusal = "Can't have Advance Billing on speculative jobs. Press ESC.";
    EXPECT_TRUE(op.type("<F1>300\n4\n").sees(23, 1, refusal));
    // Job 3 is acceptable by itself, as the next line shows. It is refused here because the record
    // still carries the mark of job 4.
    EXPECT_TRUE(op.type("<Esc>3\n").sees(23, 1, refusal));
    EXPECT_TRUE(op.type("<Esc><Esc><F1>300\n3\n").is_at(11, 27));
}

TEST(AbEntry, NotesAFutureDateAndRefusesToApplyMoreThanTheAdvance) {
    TestSite site;
    Operator op(site, run_abentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n\n\n16\n0\n").is_at(12, 33)) << "there is no year 00";
    // The 16th is later than the station's today, and the year has to be accepted for the note to
    // show.
    EXPECT_TRUE(op.type("24\n").sees(12, 50, "**Future date**"));
    // The advance is 500, so 500.01 is one cent too much and nothing may be stored yet.
    op.type("500\n\n500.01\n");
    EXPECT_TRUE(op.sees(22, 1, "Amount can't be larger than    500.00"));
    EXPECT_TRUE(op.sees(16, 27, "   500.01"));
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());

    // Equal to the advance is allowed, and the save that follows must also wipe both the note and
    // the message.
    op.type("500\n");
    EXPECT_EQ(site.find<JobMasterRecord>("JCMASTER").serial_number.text(), "  101");
    EXPECT_FALSE(op.sees("Future"));
    EXPECT_FALSE(op.sees("larger"));
}

TEST(AbEntry, PreviewsADescriptionThatHasShorthand) {
    TestSite site;
    Operator op(site, run_abentry);
    EXPECT_TRUE(op.type("<F1>100\n1\nFor /cm\n").sees(20, 5, "Description:   For meeting with client"));
    // Without shorthand there is nothing to expand, and the earlier preview has to go.
    EXPECT_FALSE(op.type("<Up>Plain\n").sees("Description:"));
    EXPECT_TRUE(op.type("<Up><F4>").sees("telephone conference"));
}

TEST(AbEntry, AChangedAdvanceLeavesNoPreviewBehind) {
    TestSite site;
    site.add("JCMASTER", advance("01000001", "    7", 'N'));
    Operator op(site, run_abentry);
    // Four expansions are too long for one row, which puts part of the preview in row 21. Saving
    // must clear that row as well.
    op.type("<F4><F9><F2>\n\nFor /pr /pr /pr /pr\n");
    ASSERT_TRUE(op.sees(21, 20, "changes proofreading"));
    EXPECT_FALSE(op.type("<F9>").sees("proofreading"));
}

TEST(AbEntry, ABilledAdvanceYieldsOnlyToTheOverrideKeys) {
    TestSite site;
    const std::string billed = advance("01000001", "    7", 'Y');
    site.add("JCMASTER", billed);
    Operator op(site, run_abentry);
    const std::string cannot_change = "Advance billing records can't be changed. Press <Esc>.";
    EXPECT_TRUE(op.type("<F4><F9><F2>").sees(23, 1, cannot_change));
    EXPECT_TRUE(op.type("<Esc><F3>y").sees(23, 1, "Advance billing records can't be deleted. Press <Esc>."));

    // The override key switches the mode on, shown by the mark in row 2, and goes straight into
    // the change.
    EXPECT_TRUE(op.type("<Esc><Alt-F2>").sees(2, 1, "*"));
    op.type("\n\nCorrected<F9>");
    EXPECT_TRUE(op.sees(2, 1, "═"));
    EXPECT_TRUE(op.type("<F2>").sees(23, 1, cannot_change)) << "saving ends the mode";

    // Answering no to the deletion leaves the mode on, so the Alt-F2 after it turns the mode off
    // and is refused as a plain F2.
    op.type("<Esc><Alt-F3>n<Alt-F2>");
    EXPECT_TRUE(op.sees(23, 1, cannot_change)) << "a second override key ends it too";
    EXPECT_TRUE(op.sees(2, 1, "═"));

    // The mode is switched on once more, and this time the search that shows a record ends it.
    op.type("<Esc><Alt-F3>n<Esc><F4><F9>");
    EXPECT_TRUE(op.sees(2, 1, "═"));
    EXPECT_TRUE(op.type("<F2>").sees(23, 1, cannot_change)) << "and so does the next record shown";

    const std::string corrected = site.records("JCMASTER").at(0);
    EXPECT_EQ(trim(Record<JobMasterRecord>(corrected).advance.description), "Corrected");
    // The mode is off again by now, so this single key both switches it on and deletes.
    op.type("<Esc><Alt-F3>y");
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
    // The refused attempts leave no trace in the log. It holds the change, before and after, and
    // the deletion.
    EXPECT_THAT(site.records("JCLOG001"),
                ElementsAre("F" + billed + " ", "T" + corrected + " ", "D" + corrected + " "));
}

TEST(AbEntry, SearchesAmongTheOtherTypesAndBySerialNumber) {
    TestSite site;
    // Six records of other types under the same client, job and category, which the search has to
    // pass over.
    for (const char type : std::string("123467")) site.add("JCMASTER", std::string("01000001860") + type + "    9");
    site.add("JCMASTER", advance("01000001", "    7", 'N'));
    site.add("JCMASTER", advance("01000001", "    8", 'N'));
    Operator op(site, run_abentry);
    EXPECT_TRUE(op.type("<F4>100\n1<F9>").sees(8, 27, "    7"));
    EXPECT_TRUE(op.type("<F7><F7>\n").sees(8, 27, "    8"));
    EXPECT_TRUE(op.type("<Esc><F4>100\n1\n").is_at(8, 27));
    // With the serial number typed as well, the search goes straight to the second advance and not
    // to number 7.
    EXPECT_TRUE(op.type("8<F9>").sees(13, 27, "   500.00"));
    EXPECT_TRUE(op.sees(8, 27, "    8"));
    EXPECT_TRUE(op.type("<F2>\n\n").is_at(11, 27)) << "a change skips the category and the serial number";
}

TEST(AbEntry, ReturnsToTheMenuWhenTheAdvanceCategoryIsMissing) {
    TestSite site;
    // Takes away the category that the control record names for advances, so the open hook refuses
    // and the program ends before an entry can be made.
    site.remove("BILLCAT", "860");
    Operator op(site, run_abentry);
    EXPECT_TRUE(op.sees(25, " Can't continue. Advance billing catg.not in category file. Press Esc ."));
    op.leave("<Esc>");
    EXPECT_EQ(op.chained_to(), "MENU");
}

}  // namespace
}  // namespace jc::test
