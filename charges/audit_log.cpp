/*
 * Builds the lists of journal writes that follow an insert, change or delete of a charge. Nothing
 * is written while a list is built: each entry holds a function that later fills the journal's own
 * buffer and inserts it. The log entries come first, then the time adjustments if the charge has
 * been posted. The functions refer to the records instead of copying them, so both the file
 * buffers and the old charge must stay unchanged until the writes are done.
 */
#include "charges/audit_log.h"

#include <algorithm>
#include <iterator>

namespace jc {
namespace {

constexpr std::string_view log_entry = "its log entry";
constexpr std::string_view time_adjustment = "its time adjustment";

// Both journals hold an action letter followed by as much of the record as they have room for.
LaterWrite entry(DataFiles& files, AccessRoutine& journal, std::string_view stores, LogAction action,
                 const JobMasterRecord& charge) {
    // `charge` is captured by reference: an entry made from files.jcmaster takes what that buffer
    // holds when the write runs, not when the list was built.
    return {.stores = std::string(stores),
            .write =
                [&files, &journal, action, &charge] {
                    // The insert into the journal goes through the same FileCallBlock, so the
                    // state of the main write, its record position included, is put aside and
                    // restored.
                    const FileCallBlock main_write = files.block;
                    journal.record().set(static_cast<char>(action) + charge.whole.text());
                    journal(KeyedFileOp::insert);
                    files.block = main_write;
                },
            .due = !journal.skipped()};
}

// Time that has gone to the payroll is corrected there from these entries.
bool is_adjusted(const JobMasterRecord& charge) {
    return charge.record_type == RecordType::time_charge && charge.time.posted_flag == "Y";
}

std::vector<LaterWrite> log_of_change(DataFiles& files, const JobMasterRecord& old_charge) {
    return {entry(files, files.jclog_io, log_entry, LogAction::changed_from, old_charge),
            entry(files, files.jclog_io, log_entry, LogAction::changed_to, files.jcmaster)};
}

std::vector<LaterWrite> adjustment_of_change(DataFiles& files, const JobMasterRecord& old_charge,
                                             PostedChange adjusted) {
    // A change is judged by the record as rewritten, a delete by the record as it was read.
    if (!is_adjusted(files.jcmaster)) return {};
    // The whole record is compared, so a difference in any field, not just in the hours, brings an
    // adjustment.
    if (adjusted == PostedChange::adjusted_when_changed && files.jcmaster.whole == old_charge.whole) return {};
    return {entry(files, files.jctimadj_io, time_adjustment, LogAction::changed_from, old_charge),
            entry(files, files.jctimadj_io, time_adjustment, LogAction::changed_to, files.jcmaster)};
}

}  // namespace

std::vector<LaterWrite> journal_of_add(DataFiles& files) {
    return {entry(files, files.jclog_io, log_entry, LogAction::added, files.jcmaster)};
}

std::vector<LaterWrite> journal_of_change(DataFiles& files, const JobMasterRecord& old_charge, PostedChange adjusted) {
    std::vector<LaterWrite> writes = log_of_change(files, old_charge);
    // Appended after the log pair, so a change of posted time gives up to four writes: log from,
    // log to, adjustment from, adjustment to.
    std::ranges::move(adjustment_of_change(files, old_charge, adjusted), std::back_inserter(writes));
    return writes;
}

std::vector<LaterWrite> journal_of_delete(DataFiles& files, const JobMasterRecord& old_charge) {
    std::vector<LaterWrite> writes{entry(files, files.jclog_io, log_entry, LogAction::deleted, old_charge)};
    if (is_adjusted(old_charge)) {
        writes.push_back(entry(files, files.jctimadj_io, time_adjustment, LogAction::deleted, old_charge));
    }
    return writes;
}

}  // namespace jc
