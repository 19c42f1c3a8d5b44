// Every kind of save, with each of its writes and each of its syncs failed in turn, as a worn or unplugged disk fails
// them. Whatever a failure leaves in the files, the window must say it truly: a charge said to be missing is typed a
// second time and billed twice, and one said to be saved that is not is never billed.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "programs/abentry/abentry.h"
#include "programs/appmain/appmain.h"
#include "programs/bhentry/bhentry.h"
#include "programs/ctlmain/ctlmain.h"
#include "programs/esentry/esentry.h"
#include "programs/mxentry/mxentry.h"
#include "programs/opentry/opentry.h"
#include "programs/ratemain/ratemain.h"
#include "programs/rtentry/rtentry.h"
#include "programs/shmain/shmain.h"
#include "programs/taxmain/taxmain.h"
#include "programs/tsdaily/tsdaily.h"
#include "programs/tsjob/tsjob.h"
#include "runtime/locks.h"
#include "runtime/plain_file.h"
#include "runtime/text.h"
#include "tests/support/charge_fixtures.h"
#include "tests/support/faults.h"
#include "tests/support/save_trials.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using Step = FailingDisk::Step;

// The files of a site as a failure left them, each read once.
class FilesNow {
public:
    // The site is held by reference and must outlive this object. Make a new one after each save,
    // once the disk is sound again: what it has read it does not read again.
    explicit FilesNow(const TestSite& site) : site_(site) {}

    // Several pieces of a save look into the same file, so it is read at the first question and
    // kept. The reference stays good while other files are added, because a map does not move its
    // elements.
    const std::vector<std::string>& records(const std::string& file) const {
        const auto [place, added] = read_.try_emplace(file);
        if (added) place->second = site_.records(file);
        return place->second;
    }
    // A missing file reads as empty, which for a piece in it means not stored.
    std::string plain_file(const std::string& name) const {
        return read_whole_file(site_.data_path() + name).value_or("");
    }

private:
    const TestSite& site_;
    mutable std::map<std::string, std::vector<std::string>> read_;
};

// Something that a save stores, as the files show it.
struct Piece {
    std::string name;
    // Has to be false on the site as `before` leaves it, and stay true once the piece is written,
    // whatever the later pieces add: try_save counts the true answers from the front.
    std::function<bool(const FilesNow&)> is_stored;
    bool keyed = true;  // false for a plain file, whose syncs the disk fails but not its writes
};

// One kind of save and what is expected of it. `told` runs parallel to `pieces`: told[k - 1] holds
// the wordings for k stored pieces, so three pieces need three entries. Nothing stored has no
// entry, as the error's sentence then stands alone.
struct SaveKind {
    std::string name;
    std::function<void(const TestSite&)> before;  // the site as the save finds it, made while the disk is sound
    // In two parts: up_to_save opens the program and types as far as the save, and save_key sets
    // it off. The first part already runs on the failing disk and must not reach the step that
    // fails.
    Save save;
    std::vector<Piece> pieces;  // in the order written
    // What the window says after the error's own sentence once the first k pieces are stored, from k = 1; for all of
    // them, what it says when the disk failed only after the last was written. Where a failure at the end of one
    // piece and one at the start of the next leave the same files, the window may tell it either way.
    std::vector<std::vector<std::string>> told;
    // Has to change a keyed file whether none, some or all of `save` is stored, so the rows enter
    // something else here, such as order 502 after order 501.
    Save again;  // must go through on the site as any failure left it
};

// The name that gtest looks for, to print a row by its name and not as bytes.
void PrintTo(const SaveKind& kind, std::ostream* out) {  // NOLINT(readability-identifier-naming)
    *out << kind.name;
}

// Gives back a function and not an open program, because each trial must start the program afresh
// on the files just put back. The Operator it makes is left standing right before the save.
std::function<std::unique_ptr<Operator>(const TestSite&)> typing(const Program& program, const std::string& keys,
                                                                 const Start& start = {}) {
    // Captured by value: the function is called long after the strings it was built from are gone.
    return [program, keys, start](const TestSite& site) {
        auto op = std::make_unique<Operator>(site, program, start);
        op->type(keys);
        return op;
    };
}

// After `prepare`, the site as a station leaves it that has run the program once, left it with `leave`, and held a
// lock: the files that the program and the locks make for themselves on first use are there.
std::function<void(const TestSite&)> opened(const Program& program, const std::function<void(const TestSite&)>& prepare,
                                            const std::string& leave = "<Esc>", const Start& start = {}) {
    // Files made on first use would otherwise be made within a trial, where their writes and syncs
    // would count among those to fail and belong to no piece. `prepare` runs first, so the program
    // opens on the records that the save is to work on.
    return [program, prepare, leave, start](const TestSite& site) {
        prepare(site);
        Operator(site, program, start).leave(leave);
        SharedCommon common;
        common.data_path = site.data_path();
        Locks locks(common);
        locks.take_name_lock("a first run");
        locks.release_name_lock("a first run");
    };
}
std::function<void(const TestSite&)> opened(const Program& program, const std::string& leave = "<Esc>",
                                            const Start& start = {}) {
    const auto as_it_is = [](const TestSite&) {};
    return opened(program, as_it_is, leave, start);
}

// At least `count`, not exactly: the first log entry is still stored when the second has joined
// it, and a piece must stay true to the end of the save.
Piece holds(const std::string& file, std::size_t count) {
    return {file + " holds " + std::to_string(count),
            [file, count](const FilesNow& files) { return files.records(file).size() >= count; }};
}
// In the rows below, a charge that is changed brings two log entries, written one at a time, and
// one that is added or deleted brings one. A change therefore lists logged(1) and logged(2) as
// pieces of their own: a failure between them leaves part of the log entry.
Piece logged(std::size_t entries) {
    return holds("JCLOG001", entries);
}
Piece adjusted(std::size_t entries) {
    return holds("JCTIMADJ", entries);
}
// Searches whole records, so the text may run over the border of two fields, as "997State" does in
// BILLCAT, where a number is followed by a name. It must not occur in another record of the file.
bool has_text(const FilesNow& files, const std::string& file, const std::string& text) {
    return std::ranges::any_of(files.records(file),
                               [&text](const std::string& image) { return contains(image, text); });
}
Piece with_text(const std::string& file, const std::string& text) {
    return {file + " with \"" + text + "\"",
            [file, text](const FilesNow& files) { return has_text(files, file, text); }};
}
// For a deletion. `before` has to put the text there, or the piece would pass for stored before
// the save began.
Piece without_text(const std::string& file, const std::string& text) {
    return {file + " without \"" + text + "\"",
            [file, text](const FilesNow& files) { return !has_text(files, file, text); }};
}
Piece hours_now(const std::string& hours) {
    return {"the charge of " + hours + " hours", [hours](const FilesNow& files) {
                // The charge is rewritten in place, so it stays the first record. `hours` is
                // compared with the field's whole text, leading blanks included: "  0.75" and not
                // ".75" as typed.
                return Record<JobMasterRecord>(files.records("JCMASTER").at(0)).time.hours.text() == hours;
            }};
}
// A field of the job's record as stored.
using JobField = const Field JobRecord::*;
// Takes a pointer to a member, so that one function serves the quote, retainer and invoice fields
// of a job. `job` is the start of the stored record, client and job number together, such as
// 01000001 for job 1 of client 100.
Piece job_with(const std::string& job, JobField field, const std::string& value) {
    return {"job " + job + " with " + value, [job, field, value](const FilesNow& files) {
                const auto& jobs = files.records("JOB");
                const auto stored =
                    std::ranges::find_if(jobs, [&job](const auto& image) { return image.starts_with(job); });
                return stored != jobs.end() && Record<JobRecord>(*stored).*field == value;
            }};
}
Piece posted() {
    return {.name = "a posting in WTPOST.DAT",
            .is_stored = [](const FilesNow& files) { return !files.plain_file("WTPOST.DAT").empty(); },
            .keyed = false};
}
// On a plain file, so a failed write cannot stop the save here, but a failed sync can.
Piece letterhead_with(const std::string& text) {
    return {.name = "LETTERHD.TXT with \"" + text + "\"",
            .is_stored = [text](const FilesNow& files) { return contains(files.plain_file("LETTERHD.TXT"), text); },
            .keyed = false};
}

// These endings begin with the two blanks that part sentences in the window. They stand above
// `kinds` because the table copies them as it is built, and the constants of a file are built from
// top to bottom.
const std::string not_again = "  Do not enter it again.";
// "The charge was saved.  Its log entry was not written.  Do not enter it again.", of a charge or another record.
std::string log_missing(const std::string& record = "charge") {
    return "The " + record + " was saved.  Its log entry was not written." + not_again;
}
// For a disk that failed when all was written: the error is shown all the same, and the window
// must add that nothing is missing.
std::string log_too(const std::string& record = "charge") {
    return "The " + record + " was saved.  Its log entry was written too." + not_again;
}
// Takes the place of `not_again` as long as a line of the day is missing; once all lines are
// stored, with or without the last log entry, the rows go back to `not_again`.
const std::string check_the_day = "  Check the day before you enter them again.";
const std::string tax_a_saved = "Tax A of the table was saved.  ";
const std::string enter_the_taxes =
    "  Open the table again, enter any of these taxes that it lacks, and save it: that writes the billing categories "
    "too.";

// A line of a day as a timesheet takes it, from its client to the next line's client.
std::string line(const std::string& description, const std::string& hours) {
    return "100\n1\n110\n" + description + "\n" + hours + "\n\nB\n\n\n";
}
// The saves under trial enter or change other days, so this goes in as a new day whatever a
// failure left behind.
const std::string add_day_of_13th = "1\n<F1>2\n\n13\n\n" + line("Proofs", "1.25");

void two_posted_hours(const TestSite& site) {
    add_charge(site, {.description = "Headlines", .posted = true});
    add_charge(site, {.key = "01000001120", .description = "Layout", .posted = true});
}

// TsJobAdd shows how a row is read. Its save writes the charge and then the log entry. If the
// charge's write fails, no piece is stored and the error stands alone; if the log entry's fails,
// one is stored and told[0] applies, log_missing(); if the disk fails after both, told[1] applies,
// log_too(). Rows that mark a job write the mark first, so their told[0] speaks of a charge not
// stored. Keep the pieces in the order written, and the names unique and of letters and digits, as
// gtest requires of test names.
const SaveKind kinds[] = {
    {
        .name = "TsJobAdd",
        .before = opened(run_tsjob),
        .save = {typing(run_tsjob, "<F1>100\n1\n110\n\n2\n\n14\n\nHeadlines\n.75"), "<F9>"},
        .pieces = {with_text("JCMASTER", "Headlines"), logged(1)},
        .told = {{log_missing()}, {log_too()}},
        .again = {typing(run_tsjob, "<F1>100\n1\n110\n\n2\n\n14\n\nProofs\n1.25"), "<F9>"},
    },
    {
        .name = "TsJobChangeOfPostedTime",
        .before = opened(run_tsjob, [](const TestSite& site) { add_charge(site, {.posted = true}); }),
        .save = {typing(run_tsjob, "<F4><F9><F2>\n\n\n\n\n<Down>\n.75"), "<F9>"},
        .pieces = {hours_now("  0.75"), logged(1), logged(2), adjusted(1), adjusted(2)},
        .told = {{"The charge was changed.  Its log entry and its time adjustment were not written." + not_again},
                 {"The charge was changed.  Part of its log entry and its time adjustment were not written." +
                  not_again},
                 {"The charge was changed.  Its time adjustment was not written." + not_again},
                 {"The charge was changed.  Part of its time adjustment was not written." + not_again},
                 {"The charge was changed.  Its log entry and its time adjustment were written too." + not_again}},
        .again = {typing(run_tsjob, "<F4><F9><F2>\n\n\n\n\n<Down>\n1.25"), "<F9>"},
    },
    {
        .name = "TsJobDeleteOfPostedTime",
        .before = opened(run_tsjob, [](const TestSite& site) { add_charge(site, {.posted = true}); }),
        .save = {typing(run_tsjob, "<F4><F9><F3>"), "y"},
        .pieces = {without_text("JCMASTER", "Headlines"), logged(1), adjusted(1)},
        .told = {{"The charge was deleted.  Its log entry and its time adjustment were not written." + not_again},
                 {"The charge was deleted.  Its time adjustment was not written." + not_again},
                 {"The charge was deleted.  Its log entry and its time adjustment were written too." + not_again}},
        .again = {typing(run_tsjob, "<F1>100\n1\n110\n\n2\n\n14\n\nProofs\n1.25"), "<F9>"},
    },
    {
        .name = "TsJobQuoteThatMarksItsJob",
        .before = opened(run_tsjob),
        .save = {typing(run_tsjob, "<F1>100\n1\n120\nq\n\n\n14\n\nAs quoted<F9>2437.50"), "\n"},
        .pieces = {job_with("01000001", &JobRecord::quote_activity, "Y"), with_text("JCMASTER", "As quoted"),
                   logged(1)},
        .told = {{"The charge was not stored, but its job is marked as having quotes all the same."},
                 {log_missing()},
                 {log_too()}},
        .again = {typing(run_tsjob, "<F1>100\n1\n110\n\n2\n\n14\n\nProofs\n1.25"), "<F9>"},
    },
    {
        .name = "TsJobChangeToAQuoteThatMarksItsJob",
        .before = opened(run_tsjob, [](const TestSite& site) { add_charge(site, {.key = "01000001120"}); }),
        .save = {typing(run_tsjob, "<F4><F9><F2>\n\n\nq"), "<F9>"},
        .pieces = {job_with("01000001", &JobRecord::quote_activity, "Y"),
                   {"the charge as a quote",
                    [](const FilesNow& files) {
                        return Record<JobMasterRecord>(files.records("JCMASTER").at(0)).is_quote();
                    }},
                   logged(1),
                   logged(2)},
        .told = {{"The charge was not stored, but its job is marked as having quotes all the same."},
                 {"The charge was changed.  Its log entry was not written." + not_again},
                 {"The charge was changed.  Part of its log entry was not written." + not_again},
                 {"The charge was changed.  Its log entry was written too." + not_again}},
        .again = {typing(run_tsjob, "<F1>100\n1\n110\n\n2\n\n14\n\nProofs\n1.25"), "<F9>"},
    },
    {
        .name = "TsDailyDayOfThreeLines",
        .before = opened(run_tsdaily, "1\n<Esc>"),
        .save = {typing(run_tsdaily, "1\n<F1>2\n\n14\n\n" + line("Headlines", ".75") + line("Proofs", "1.25") +
                                         line("Layout", "2.5")),
                 "<F9>"},
        .pieces = {with_text("JCMASTER", "Headlines"), logged(1), with_text("JCMASTER", "Proofs"), logged(2),
                   with_text("JCMASTER", "Layout"), logged(3)},
        .told =
            {{"Line 1 was written.  Its log entry was not written.  Lines 2 and 3 were not written." + check_the_day},
             {"Line 1 of the day was written.  Lines 2 and 3 were not written." + check_the_day,
              "Line 1 was written.  Its log entry was written too.  Lines 2 and 3 were not written." + check_the_day},
             {"Line 1 of the day was written.  Line 2 was written.  Its log entry was not written.  Line 3 was not "
              "written." +
              check_the_day},
             {"Lines 1 and 2 of the day were written.  Line 3 was not written." + check_the_day,
              "Line 1 of the day was written.  Line 2 was written.  Its log entry was written too.  Line 3 was not "
              "written." +
                  check_the_day},
             {"Lines 1 and 2 of the day were written.  Line 3 was written.  Its log entry was not written." +
              not_again},
             {"Lines 1 and 2 of the day were written.  Line 3 was written.  Its log entry was written too." +
              not_again}},
        .again = {typing(run_tsdaily, add_day_of_13th), "<F9>"},
    },
    {
        // A line read from the file is rewritten, and one typed below it added.
        .name = "TsDailyChangeOfAStoredDay",
        .before = opened(
            run_tsdaily, [](const TestSite& site) { add_charge(site, {.posted = true}); }, "1\n<Esc>"),
        .save = {typing(run_tsdaily,
                        "1\n<F4>2\n3\n1\n24\n<F2>\n\n\n\n\n\nRevised\n.75\n\n\n\n\n" + line("Added", "1.25")),
                 "<F9>"},
        .pieces = {with_text("JCMASTER", "Revised"), logged(1), logged(2), adjusted(1), adjusted(2),
                   with_text("JCMASTER", "Added"), logged(3)},
        .told = {{"Line 1 was written.  Its log entry and its time adjustment were not written.  Line 2 was not "
                  "written." +
                  check_the_day},
                 {"Line 1 was written.  Part of its log entry and its time adjustment were not written.  Line 2 was "
                  "not written." +
                  check_the_day},
                 {"Line 1 was written.  Its time adjustment was not written.  Line 2 was not written." + check_the_day},
                 {"Line 1 was written.  Part of its time adjustment was not written.  Line 2 was not written." +
                  check_the_day},
                 {"Line 1 of the day was written.  Line 2 was not written." + check_the_day,
                  "Line 1 was written.  Its log entry and its time adjustment were written too.  Line 2 was not "
                  "written." +
                      check_the_day},
                 {"Line 1 of the day was written.  Line 2 was written.  Its log entry was not written." + not_again},
                 {"Line 1 of the day was written.  Line 2 was written.  Its log entry was written too." + not_again}},
        .again = {typing(run_tsdaily, add_day_of_13th), "<F9>"},
    },
    {
        .name = "TsDailyDeleteOfADay",
        .before = opened(run_tsdaily, two_posted_hours, "1\n<Esc>"),
        .save = {typing(run_tsdaily, "1\n<F4>2\n3\n1\n24\n<F3>"), "Y"},
        .pieces = {without_text("JCMASTER", "Headlines"), logged(1), adjusted(1), without_text("JCMASTER", "Layout"),
                   logged(2), adjusted(2)},
        .told = {{"Line 1 was deleted.  Its log entry and its time adjustment were not written.  Line 2 was not "
                  "deleted.  Check the day."},
                 {"Line 1 was deleted.  Its time adjustment was not written.  Line 2 was not deleted.  Check the day."},
                 {"Line 1 of the day was deleted.  Line 2 was not deleted.  Check the day.",
                  "Line 1 was deleted.  Its log entry and its time adjustment were written too.  Line 2 was not "
                  "deleted.  Check the day."},
                 {"Line 1 of the day was deleted.  Line 2 was deleted.  Its log entry and its time adjustment were not "
                  "written.  Check the day."},
                 {"Line 1 of the day was deleted.  Line 2 was deleted.  Its time adjustment was not written.  Check "
                  "the day."},
                 {"Line 1 of the day was deleted.  Line 2 was deleted.  Its log entry and its time adjustment were "
                  "written too.  Check the day."}},
        .again = {typing(run_tsdaily, add_day_of_13th), "<F9>"},
    },
    {
        .name = "OpEntryPurchaseOrder",
        .before = opened(run_opentry),
        .save = {typing(run_opentry, "<F1>100\n1\n310\nP\n501\n\n\n14\n\n\n\ninkw\n\n1187.50\n\n\n"), "<F9>"},
        .pieces = {holds("JCMASTER", 1), logged(1)},
        .told = {{log_missing()}, {log_too()}},
        .again = {typing(run_opentry, "<F1>100\n1\n310\nP\n502\n\n\n14\n\n\n\ninkw\n\n412.35\n\n\n"), "<F9>"},
    },
    {
        .name = "MxEntryExpense",
        .before = opened(run_mxentry),
        .save = {typing(run_mxentry, "<F1>100\n1\n210\n\n1\n2\n28\n\n\n\nFerry\n38.45\n"), "<F9>"},
        .pieces = {with_text("JCMASTER", "Ferry"), logged(1)},
        .told = {{log_missing()}, {log_too()}},
        .again = {typing(run_mxentry, "<F1>100\n1\n210\n\n1\n2\n28\n\n\n\nTaxi\n17.60\n"), "<F9>"},
    },
    {
        .name = "AbEntryBilledAdvance",
        .before = opened(run_abentry),
        .save = {typing(run_abentry, "<F1>100\n1\n\n\n15\n91\n487.50\ny\n125.25"), "\n"},
        .pieces = {holds("JCMASTER", 1), posted(), logged(1)},
        .told = {{"The advance was saved.  Its posting and its log entry were not written." + not_again},
                 {log_missing("advance")},
                 {"The advance was saved.  Its posting and its log entry were written too." + not_again}},
        .again = {typing(run_abentry, "<F1>100\n2\n\n\n15\n91\n212.40\ny\n"), "\n"},
    },
    {
        .name = "RtEntryRetainerThatMarksItsJob",
        .before = opened(run_rtentry),
        .save = {typing(run_rtentry, "<F1>100\n1\n\n1187.50\n3\n2024\n12\n2024\n"), "\n"},
        .pieces = {job_with("01000001", &JobRecord::retainer_billing, "Y"), holds("JCMASTER", 1), logged(1)},
        .told = {{"The retainer was not stored, but its job is marked as a retainer job all the same."},
                 {log_missing("retainer")},
                 {log_too("retainer")}},
        .again = {typing(run_rtentry, "<F1>100\n3\n\n412.35\n4\n2024\n9\n2024\n"), "\n"},
    },
    {
        .name = "EsEntryEstimate",
        .before = opened(run_esentry),
        .save = {typing(run_esentry, "<F1>100\n1\n110\n1837.50\n24.5"), "\n"},
        .pieces = {holds("JCMASTER", 1), logged(1)},
        .told = {{log_missing("estimate")}, {log_too("estimate")}},
        .again = {typing(run_esentry, "<F1>100\n1\n120\n912.25\n8.75"), "\n"},
    },
    {
        .name = "BhEntryHistory",
        .before = opened(run_bhentry),
        .save = {typing(run_bhentry, "<F1>100\n1\n110\n937.5\n12.5\n312.5\n2\n1\n24"), "<F9>"},
        .pieces = {holds("JCMASTER", 1), logged(1)},
        .told = {{log_missing("billing history")}, {log_too("billing history")}},
        .again = {typing(run_bhentry, "<F1>100\n1\n120\n412.35\n4.75\n\n2\n1\n24"), "<F9>"},
    },
    {
        .name = "AppMainApproval",
        .before = opened(run_appmain),
        .save = {typing(run_appmain, "<F1>100\n2\n3\n14\n24\ns\np\n2\n29\n0"), "\n"},
        .pieces = {job_with("01000002", &JobRecord::invoice_status_message, "P"), holds("JCOKJOBS", 1)},
        .told = {{"The job's billing details were saved.  Its approval was not written.  Enter the approval again."},
                 {"The job's billing details were saved.  Its approval was written too." + not_again}},
        .again = {typing(run_appmain, "<F1>100\n3\n3\n14\n24\ns\np\n2\n29\n0"), "\n"},
    },
    {
        .name = "ShMainCode",
        .before = opened(run_shmain),
        .save = {typing(run_shmain, "<F1>ph\nphone call with printer"), "\n"},
        .pieces = {with_text("JCSHAND", "PHphone call with printer")},
        .told = {{"The record was saved." + not_again}},
        .again = {typing(run_shmain, "<F1>rv\nrevisions after review"), "\n"},
    },
    {
        .name = "RateMainEmployeeRate",
        .before = opened(run_ratemain, "<Esc>", {.option = "1"}),
        .save = {typing(run_ratemain, "<F1>100\n1\n\n18.75", {.option = "1"}), "<F9>"},
        .pieces = {holds("JCRATES", 1)},
        .told = {{"The record was saved." + not_again}},
        .again = {typing(run_ratemain, "<F1>100\n2\n\n33.33", {.option = "1"}), "<F9>"},
    },
    {
        .name = "CtlMainRecordAndLetterhead",
        .before = opened(run_ctlmain),
        .save = {typing(run_ctlmain, std::string(13, '\n') + "BILL<PgDn><PgDn>Lantern & Quill"), "<F9>"},
        .pieces = {with_text("JCCONTRL", "BILL"), letterhead_with("Lantern & Quill")},
        .told = {{"The control record was saved.  The new letterhead was not written.  Enter the letterhead again."},
                 {"The control record was saved.  The new letterhead was written too." + not_again}},
        .again = {typing(run_ctlmain, std::string(13, '\n') + "STATEMENT<PgDn><PgDn>Harbor Press"), "<F9>"},
    },
    {
        .name = "TaxMainTwoTaxes",
        .before = opened(run_taxmain),
        .save = {typing(run_taxmain, "State\n2400\n6.25\nCity\n<F4>24\n1.125\na"), "<F9>"},
        .pieces = {with_text("JCTAX", "AState"), with_text("BILLCAT", "997State"), with_text("JCTAX", "BCity"),
                   with_text("BILLCAT", "996City")},
        .told = {{tax_a_saved +
                  "The billing category 997 of tax A, tax B and the billing category 996 of tax B were not written." +
                  enter_the_taxes},
                 {tax_a_saved + "Tax B and the billing category 996 of tax B were not written." + enter_the_taxes},
                 {tax_a_saved + "The billing category 996 of tax B was not written." + enter_the_taxes},
                 {tax_a_saved +
                  "The billing category 997 of tax A, tax B and the billing category 996 of tax B were written too." +
                  not_again}},
        .again = {typing(run_taxmain, "Province\n2400\n7"), "<F9>"},
    },
};

// The data directory as the save finds it, put back before each trial: a new site costs more than the save.
class SiteAsFound {
public:
    explicit SiteAsFound(const TestSite& site) : site_(site) {
        fs::copy(site.data_path(), kept_.path(), fs::copy_options::recursive);
    }
    // Clears the directory first, so that a file which a failed save left and the kept copy lacks
    // does not reach the next trial. No program may have the site open meanwhile; the trial
    // functions close theirs before they return.
    void put_back() const {
        fs::remove_all(site_.data_path());
        fs::copy(kept_.path(), site_.data_path(), fs::copy_options::recursive);
    }

private:
    const TestSite& site_;
    TempDirectory kept_;
};

// What a save left when one step of the disk failed.
struct Trial {
    bool failed = false;  // false when the save was over before the step came
    // How many pieces are stored, counted from the first: the k of SaveKind::told, from 0 to the
    // number of pieces.
    std::size_t stored = 0;
    std::string window;
};

// Runs the save once with the given write or sync failing, counted from 0, and then holds the
// files against the pieces. The window's words are kept but not judged here; expect_told_truly
// does that.
Trial try_save(const SaveKind& kind, const TestSite& site, Step step, int number) {
    Trial trial;
    {
        // Declared ahead of the Operator and so destroyed after it: the program closes while the
        // fault is still in force. The files are read after the block, from a sound disk.
        const FailingDisk disk(step, number);
        const std::unique_ptr<Operator> op = kind.save.up_to_save(site);
        // A step that came up before the save key would make this a trial of the typing and not of
        // the save.
        EXPECT_FALSE(disk.has_failed()) << "the disk failed before the save";
        op->type(kind.save.save_key);
        trial.failed = disk.has_failed();
        trial.window = window_words(*op);
    }
    const FilesNow files(site);
    std::vector<bool> stored;
    stored.reserve(kind.pieces.size());
    for (const Piece& piece : kind.pieces) stored.push_back(piece.is_stored(files));
    // With the answers true, true, false this gives 2; with no false among them, the number of
    // pieces.
    trial.stored = std::ranges::find(stored, false) - stored.begin();
    // After true, false, true the count is 1 and the third piece is reported here. The wordings of
    // `told` assume that pieces are stored in order, so such a state would have none.
    for (std::size_t later = trial.stored; later < stored.size(); ++later) {
        EXPECT_FALSE(stored[later]) << kind.pieces[later].name << " is stored, but not what is written before it";
    }
    return trial;
}

// The sentence of an error of a failing disk, for the file it names.
bool is_disk_error(const std::string& sentence) {
    // Sentences in the window are parted by two blanks, so a text without two blanks that ends in
    // a full stop is a single one. Anything the program adds to the error, such as a word on what
    // was saved, makes this false.
    const bool one_sentence = sentence.ends_with('.') && !contains(sentence, "  ");
    const bool failed_write = sentence.starts_with("The file ") && contains(sentence, " could not be used: ");
    return one_sentence && (failed_write || sentence.starts_with("The disk reported an error as it finished writing "));
}

// Knows three outcomes. A save that met no failure, or that stored everything and showed no
// window, must be complete and silent. With nothing stored, the window may hold the error alone.
// Otherwise the error has to be followed by one of the wordings for the number of pieces stored.
void expect_told_truly(const SaveKind& kind, const Trial& trial) {
    const std::size_t all = kind.pieces.size();
    if (!trial.failed || (trial.stored == all && trial.window.empty())) {
        EXPECT_EQ(trial.stored, all) << "a failure that nobody reported has lost part of the save";
        EXPECT_EQ(trial.window, "");
        return;
    }
    // The error's own sentence, then what the files hold, then the line that names the station and the file.
    const std::string told = trial.window.substr(0, trial.window.find("  Station "));
    if (trial.stored == 0) {
        EXPECT_TRUE(is_disk_error(told)) << "nothing is stored, so the error must say no more than itself: " << told;
        return;
    }
    const std::vector<std::string>& ways = kind.told.at(trial.stored - 1);
    const bool truly = std::ranges::any_of(ways, [&told](const std::string& words) {
        // The two blanks are part of the match, and 2 is their length: what remains in front has
        // to be the error's sentence and nothing else, so an extra claim between the two is
        // caught. The cut is made after the ending has matched, so its length cannot go below
        // zero.
        return told.ends_with("  " + words) && is_disk_error(told.substr(0, told.size() - words.size() - 2));
    });
    EXPECT_TRUE(truly) << "the window says: " << told << "\nafter the error's sentence it should say: " << ways.front();
}

// The keyed files as bytes, by name.
std::map<std::string, std::string> keyed_files(const TestSite& site) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(site.data_path())) {
        // Plain files and settings stay out: a change in them would not prove that a record was
        // stored.
        if (entry.path().extension() == ".IDX") files[entry.path().filename()] = *read_whole_file(entry.path());
    }
    return files;
}

// Another save on the site goes through: it writes, and no window comes.
void expect_usable_after(const SaveKind& kind, const TestSite& site) {
    const auto before = keyed_files(site);
    const std::unique_ptr<Operator> op = kind.again.up_to_save(site);
    op->type(kind.again.save_key);
    EXPECT_EQ(window_words(*op), "") << "the next save after the failure";
    EXPECT_NE(keyed_files(site), before) << "the next save after the failure stored nothing";
}

// For the messages of a failed check, such as "sync 3 failing"; writes and syncs are counted
// apart, each from 0.
std::string trace(Step step, int number) {
    return std::string(step == Step::write ? "write " : "sync ") + std::to_string(number) + " failing";
}

class DiskErrors : public testing::TestWithParam<SaveKind> {};

// Fails write 0, write 1 and so on until the save ends before the chosen write comes up, and then
// does the same with the syncs. A save of twelve writes thus takes thirteen trials, the last one
// without a failure. Each trial is judged for itself; the two sets then check that the failures
// together reached the places they should.
TEST_P(DiskErrors, TheWindowSaysWhatTheFilesHold) {
    const SaveKind& kind = GetParam();
    ASSERT_EQ(kind.told.size(), kind.pieces.size());
    const TestSite site;
    kind.before(site);
    const SiteAsFound as_found(site);
    std::set<std::size_t> seen;
    std::set<std::size_t> seen_when_a_write_failed;
    for (const Step step : {Step::write, Step::sync}) {
        for (int number = 0;; ++number) {
            ASSERT_LT(number, 1000) << "the save never went through";
            SCOPED_TRACE(trace(step, number));
            // Both the failed save and the one that follows it change the files, so each trial
            // starts from the kept copy.
            as_found.put_back();
            const Trial trial = try_save(kind, site, step, number);
            SCOPED_TRACE(std::to_string(trial.stored) + " of " + std::to_string(kind.pieces.size()) + " stored");
            // Ahead of the break, so that the trial without a failure is judged too: everything
            // stored and no window.
            expect_told_truly(kind, trial);
            if (!trial.failed) break;
            expect_usable_after(kind, site);
            seen.insert(trial.stored);
            if (step == Step::write) seen_when_a_write_failed.insert(trial.stored);
        }
    }
    // A failed write stops the save at the piece it belongs to, so each piece on a keyed file is where one stopped.
    std::set<std::size_t> each_keyed_piece;
    for (std::size_t piece = 0; piece < kind.pieces.size(); ++piece) {
        // In AbEntryBilledAdvance the posting, piece 1, is on a plain file whose writes are not
        // failed, so the stops expected are 0 and 2.
        if (kind.pieces[piece].keyed) each_keyed_piece.insert(piece);
    }
    // Equality cuts both ways: a keyed piece where no write stopped the save fails the test, and
    // so does a failed write that left all pieces stored, since that count is no piece's index.
    EXPECT_EQ(seen_when_a_write_failed, each_keyed_piece);
    // A row with a single piece needs both 0 and 1: the 1 has to come from a sync that failed
    // after the record was stored.
    EXPECT_GT(seen.size(), 1U) << "the failures reached the later writes";
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSave, DiskErrors, testing::ValuesIn(kinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace jc::test
