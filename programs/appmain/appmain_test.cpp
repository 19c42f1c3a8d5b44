/*
 * Drives the approval program through a simulated operator, who types keys and reads the screen by
 * row and column, and then compares the stored records. The helpers read, edit or build records in
 * the test site, also in the middle of a session to play another station. Most expectations rest
 * on the order of saving, with the job first and the approval second. Job keys are eight digits,
 * four for the client and four for the job, so 01000002 is job 0002 of client 0100.
 */
#include "programs/appmain/appmain.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "site/site_files.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// From the command line to the job status of job 0100-0002, approved on 14 March.
const std::string up_to_the_box = "<F1>100\n2\n3\n14\n24\n";

// GoogleTest builds a new fixture for each test, so records changed in one are not seen by the
// next.
class AppMain : public testing::Test {
protected:
    Record<JobRecord> job(std::string_view key = "01000002") const { return site.find<JobRecord>("JOB", key); }
    void edit_job(const std::function<void(const JobRecord&)>& change) const {
        site.edit<JobRecord>("JOB", "01000002", change);
    }
    std::vector<std::string> approvals() const { return site.records("JCOKJOBS"); }

    // Builds a charge as the text of a whole record, ready to be added to JCMASTER or loaded in
    // bulk.
    static std::string charge(std::string_view client_and_job, RecordType type, ChargeStatus status) {
        const Record<JobMasterRecord> record(client_and_job);
        record.billing_category.set("310");
        record.record_type.set(type);
        record.billing_status.set(status);
        return record.whole.text();
    }
    static std::string open_order(std::string_view client_and_job) {
        return charge(client_and_job, RecordType::outside_purchase, ChargeStatus::open_order);
    }

    TestSite site;
};

// Compares the whole job record, so a write to any byte outside the billing fields and the stamp
// fails the test.
TEST_F(AppMain, StoresTheApprovalAndTheJobsFieldsToTheByte) {
    const Record<JobRecord> expected = job();
    Operator op(site, run_appmain, {.station = "007"});
    op.type(up_to_the_box);
    EXPECT_TRUE(op.sees(5, 34, "0100  Harbor Light Ferries"));
    EXPECT_TRUE(op.sees(6, 34, "0002  Terminal signage"));
    EXPECT_TRUE(op.sees(8, 34, "007"));
    EXPECT_TRUE(op.sees(14, 34, "B"));
    op.type("s\np\n2\n29\n0\n");
    EXPECT_FALSE(op.sees("Terminal signage"));
    op.leave("<Esc><Esc>");

    // Client, job and station come first, then the date with the year in front: 3, 14, 24 is
    // stored as 240314. Four blanks fill the record.
    EXPECT_THAT(approvals(), ElementsAre("01000002007240314    "));
    expected.whole.at(201, 1).set("P");
    // The completion date 022900 takes 221 to 226, the status S 227 and the stamp 0315241030 the
    // last ten. The year typed as 0 was filled to 00.
    expected.whole.at(221, 17).set("022900S0315241030");
    EXPECT_EQ(job().whole.text(), expected.whole.text());
    EXPECT_EQ(op.chained_to(), "MENU");
}

// A refused entry stays on the screen with the cursor on it and one beep. Esc then clears the way
// for the next case, which starts again from the command line.
TEST_F(AppMain, RefusesBadEntriesInPlaceAndEscWritesNothing) {
    const struct {
        std::string keys;
        int row;
        int column;
        std::string shown;
    } refusals[] = {
        {"<F1>999\n", 5, 34, "0999  *** Not in file ***"},
        {"<F1>200\n8\n", 6, 34, "0008  *** Not in Job file ***"},
        {"<F1>100\n2\n3\n14\n0\n", 9, 40, "0"},
        {up_to_the_box + "c\n", 14, 34, "C"},
        {up_to_the_box + "s\nx\n", 15, 34, "X"},
        {"<F1>300\n1\n3\n14\n24<F9>", 14, 34, "C"},  // a closed job must be given another status
    };
    const auto jobs = site.records("JOB");
    Operator op(site, run_appmain);
    for (const auto& [keys, row, column, shown] : refusals) {
        SCOPED_TRACE(keys);
        op.type(keys);
        EXPECT_TRUE(op.sees(row, column, shown));
        EXPECT_TRUE(op.is_at(row, column));
        EXPECT_EQ(op.beeps(), 1);
        op.type("<Esc>");
    }
    // Checked once after all the cases, so a write by any one of them shows up here.
    EXPECT_THAT(approvals(), IsEmpty());
    EXPECT_EQ(site.records("JOB"), jobs);
}

// The job list opened after client 0200 must leave out the jobs of client 0100.
TEST_F(AppMain, ListsOnlyTheClientsJobs) {
    Operator op(site, run_appmain);
    op.type("<F1>200\n<F4>");
    EXPECT_FALSE(op.sees("Terminal signage"));
    op.type("<Down>\n");
    EXPECT_TRUE(op.sees(6, 34, "0002  Monthly advice column"));
}

// The approval's key is already on file, so its insert fails after the job has been rewritten with
// status S.
TEST_F(AppMain, ASecondApprovalIsRefusedButItsJobFieldsAreSaved) {
    site.add("JCOKJOBS", "01000002002240301");
    Operator op(site, run_appmain);
    op.type(up_to_the_box + "s<F9>");
    EXPECT_TRUE(op.sees(25, "Record already exists."));
    EXPECT_THAT(approvals(), ElementsAre("01000002002240301    "));
    EXPECT_EQ(job().job_status.text(), "S");

    // The station's own first rewrite must not pass for someone else's change at the second attempt.
    site.remove("JCOKJOBS", "");
    // One Enter answers the message and six pass the client, job, month, day, year and status.
    // Passing the job number reads the job again, so the S just stored becomes the new measure for
    // changes.
    op.type("\n\n\n\n\n\n\np\n");
    EXPECT_TRUE(op.sees(14, 34, "S"));
    edit_job([](const JobRecord& stored) { stored.quote_activity.set("Y"); });
    op.type("<F9>");
    EXPECT_THAT(approvals(), ElementsAre("01000002001240314    "));
    EXPECT_EQ(job().invoice_status_message.text() + job().job_status.text() + job().quote_activity.text(), "PSY");
}

// A change replaces approver 002 with this station's 001, while the date and the last four
// characters stay as stored.
TEST_F(AppMain, AChangeSignsAnewAndADeleteLeavesTheJob) {
    site.add("JCOKJOBS", "01000002002240301WXYZ");
    Operator op(site, run_appmain);
    op.type("<F4><F9>");
    EXPECT_TRUE(op.sees(8, 34, "002"));
    op.type("<F2>\n\n\n\n\ns<F9>");
    EXPECT_THAT(approvals(), ElementsAre("01000002001240301WXYZ"));
    const Record<JobRecord> changed = job();
    EXPECT_EQ(changed.whole.at(227, 11).text(), "S0315241030");

    // Moving the clock on means that a rewrite of the job during the delete would show as a stamp
    // ending in 1045.
    op.clock.minute = 45;
    op.type("<F3>y");
    EXPECT_THAT(approvals(), IsEmpty());
    EXPECT_EQ(job().whole.text(), changed.whole.text());
}

// Needs three things at once: status F on the form, another status when the job was read, and no
// completion year. The two later passes each take one of them away.
TEST_F(AppMain, MentionsTheCompletionDateOnlyForANewlyFinalJobWithoutOne) {
    const std::string notice = "If you enter date work completed, EOM will optionally close job.  Press <Enter>";
    Operator op(site, run_appmain);
    op.type(up_to_the_box + "f\n\n");
    EXPECT_TRUE(op.sees(20, notice));
    EXPECT_EQ(op.beeps(), 1);
    op.type("\n");
    EXPECT_FALSE(op.sees(notice));
    EXPECT_TRUE(op.is_at(16, 34));

    op.type("<Esc><F1>300\n3\n3\n14\n24\n\n\n");  // final already
    EXPECT_TRUE(op.is_at(16, 34));
    // With a year on file the second Enter goes straight to the completion date.
    edit_job([](const JobRecord& stored) { stored.date_work_completed.set("030124"); });
    op.type("<Esc>" + up_to_the_box + "f\n\n");
    EXPECT_TRUE(op.is_at(16, 34));
}

// Each of the three signs of a finished job is tried alone: status F, message F and a completion
// year. The case with status F has one Enter more, to answer the notice about the date.
TEST_F(AppMain, WarnsOfOpenOrdersOnceTheJobIsMarkedFinishedAndStillSaves) {
    const struct {
        std::string box;
        bool warned;
    } cases[] = {{"b\np\n\n\n\n", false}, {"f\nn\n\n\n\n\n", true}, {"b\nf\n\n\n\n", true}, {"b\nn\n3\n1\n24\n", true}};
    site.add("JCMASTER", charge("01000002", RecordType::time_charge, ChargeStatus::bill));
    site.add("JCMASTER", open_order("01000002"));
    Operator op(site, run_appmain);
    for (const auto& [box, warned] : cases) {
        SCOPED_TRACE(box);
        op.type(up_to_the_box + box);
        EXPECT_EQ(op.sees(20, "Warning.  Open POs exist for job 0100-0002.  Press a key."), warned);
        if (warned) op.type("x");
        EXPECT_EQ(trim(op.row(20)), "");
        // The approval is already stored when the warning has been answered; the warning holds
        // nothing back.
        EXPECT_EQ(approvals().size(), 1);
        op.type("<Esc>");
        site.remove("JCOKJOBS", "");
    }
}

// The first line of this Linux file is rchar, the bytes the process has asked for through read
// calls, including those served from the page cache.
std::int64_t bytes_read_by_this_process() {
    std::string label;
    std::int64_t bytes = -1;
    std::ifstream("/proc/self/io") >> label >> bytes;
    return bytes;
}

// Ten thousand open orders lie on the jobs just before and after this one. The job's own two
// charges each miss one condition, so the search has to pass both and stop at the next job without
// finding anything.
TEST_F(AppMain, TheSearchForOpenOrdersReadsOnlyTheJobsCharges) {
    std::stringstream charges;
    for (int i = 0; i < 5000; ++i) charges << open_order("01000001") << '\n' << open_order("01000003") << '\n';
    charges << charge("01000002", RecordType::outside_purchase, ChargeStatus::billed) << '\n'
            << charge("01000002", RecordType::misc_expense, ChargeStatus::open_order) << '\n';
    load_records(site.data_path(), "JCMASTER", charges);

    Operator op(site, run_appmain);
    op.type(up_to_the_box + "b\nf\n\n\n");
    // Taken just before the last Enter, so that only the search and the save are measured.
    const std::int64_t before = bytes_read_by_this_process();
    op.type("\n");
    // The limit is the size of a thousand records, a tenth of what a pass through the neighbours
    // would read.
    EXPECT_LT(bytes_read_by_this_process() - before, 1000 * std::ssize(open_order("")));
    EXPECT_EQ(approvals().size(), 1) << op.screen_text();
}

// Message F marks the job as finished and so asks for the search for open orders, which must not
// stand in the way when job costing is not installed.
TEST_F(AppMain, ApprovesAFinalJobWithoutTheJobCostModule) {
    Operator op(site, run_appmain, {.adjust = [](SharedCommon& common) { common.job_cost_installed = 0; }});
    op.leave(up_to_the_box + "b\nf<F9><Esc><Esc>");
    EXPECT_EQ(approvals().size(), 1);
}

// The flag is set between the read and the save, so the first update fails and the entries have to
// go onto the record as it now stands.
TEST_F(AppMain, KeepsAFlagThatAnotherStationSetOnTheJobMeanwhile) {
    Operator op(site, run_appmain);
    op.type(up_to_the_box + "s\n");
    edit_job([](const JobRecord& stored) { stored.quote_activity.set("Y"); });
    op.type("p<F9>");
    EXPECT_EQ(approvals().size(), 1);
    EXPECT_EQ(job().quote_activity.text(), "Y");
    EXPECT_EQ(job().invoice_status_message.text(), "P");
    EXPECT_EQ(job().whole.at(227, 11).text(), "S0315241030");
}

// Each case changes one field of the box behind the operator's back: the message at 201, the
// completion month at 221 or the status at 227.
TEST_F(AppMain, ShowsTheStoredJobWhenAnotherStationChangedAFieldOfTheBox) {
    const struct {
        int position;
        std::string value;
        int row;
    } changes[] = {{201, "P", 15}, {221, "11", 16}, {227, "F", 14}};
    Operator op(site, run_appmain);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.position);
        op.type(up_to_the_box + "s\n");
        edit_job(
            [&](const JobRecord& stored) { stored.whole.at(change.position, change.value.size()).set(change.value); });
        // Their version must come through the refused save byte for byte.
        const std::string theirs = job().whole.text();
        op.type("<F9>");
        EXPECT_TRUE(op.sees("Another station changed this record"));
        op.type("\n");
        EXPECT_TRUE(op.sees(change.row, 34, change.value));
        EXPECT_FALSE(op.sees(14, 34, "S"));
        EXPECT_THAT(approvals(), IsEmpty());
        EXPECT_EQ(job().whole.text(), theirs);

        // The box now shows the stored values and the buffer holds the current record, so saving
        // again goes through.
        op.type("<F9><Esc>");
        EXPECT_EQ(approvals().size(), 1);
        site.remove("JCOKJOBS", "");
    }
}

// The update fails and the fresh read finds no job, so the save stops before the approval is
// written.
TEST_F(AppMain, StoresNoApprovalForAJobThatHasGone) {
    Operator op(site, run_appmain);
    op.type(up_to_the_box);
    site.remove("JOB", "01000002");
    op.type("<F9>");
    EXPECT_TRUE(op.sees("changed or deleted this record"));
    op.type("\n");
    EXPECT_TRUE(op.sees(6, 40, "*** Not in Job file ***"));
    EXPECT_THAT(approvals(), IsEmpty());
}

// Of the six approvals only those of 0100-0002 and 0300-0003 belong to jobs in final billing. A
// search that tested a job left over from an earlier candidate would stop at the wrong ones.
TEST_F(AppMain, TestsEachApprovalAgainstItsOwnJobInASearch) {
    edit_job([](const JobRecord& stored) { stored.job_status.set(JobStatus::final_billing); });
    for (const std::string key : {"01000001", "01000002", "01000003", "02000009", "03000003", "03000004"}) {
        site.add("JCOKJOBS", key + "001240301");
    }
    Operator op(site, run_appmain);
    // Five Enters leave the client, job and date open, and the f becomes the criterion for the
    // status.
    op.type("<F4>\n\n\n\n\nf<F9>");
    EXPECT_TRUE(op.sees(6, 40, "Terminal signage"));
    op.type("<F5>");
    EXPECT_TRUE(op.sees(6, 40, "Roastery opening"));
    op.type("<F5>");
    EXPECT_TRUE(op.sees("There is no next record."));
    op.type("\n");
    EXPECT_TRUE(op.sees(14, 34, "F"));
    // Deleting the first match moves on to the next one that meets the criteria.
    op.type("<Esc><F4>\n\n\n\n\nf<F9><F3>y");
    EXPECT_TRUE(op.sees(6, 40, "Roastery opening"));
}

}  // namespace
}  // namespace jc::test
