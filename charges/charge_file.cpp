/*
 * Puts a journal behind each write that a charge program makes to JCMASTER, and limits its
 * searches to the client asked for. File operations enter through one of the two main-file
 * functions, pass through journaled(), which explains a failed save, and reach journal_write(),
 * which chooses the log entries. Changes and deletes need charge_save_old_values() beforehand,
 * because both the log and the lock on stored time use that copy. BilledCharges makes it in its
 * guard, and WayBack keeps the caller's screen title.
 */
#include "charges/charge_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "charges/audit_log.h"
#include "charges/saving.h"

namespace jc {

void widen_handle_table(DataFiles& files) {
    // Anything but `done` is an error here, while giving the room back fails only on a refusal by
    // the system.
    if (files.handle_table.extend_handle_table(40) != HandleTableStatus::done) {
        throw Error(ErrorNumber::handle_table, "The system does not let this program open 40 files.");
    }
}

void restore_handle_table(DataFiles& files) {
    // A program that leaves before it opened anything has nothing to restore, and that is no error.
    if (files.handle_table.extend_handle_table(0) == HandleTableStatus::refused_by_system) {
        throw Error(ErrorNumber::handle_table, "The limit on open files could not be put back.");
    }
}

bool open_control_record(DataFiles& files) {
    files.jccontrl_io(KeyedFileOp::open);
    return files.jccontrl_io(KeyedFileOp::get_first) == FileStatus::ok;
}

void close_charge_files(DataFiles& files) {
    DataFiles::apply(KeyedFileOp::close, {files.jcmaster_io, files.client_io, files.job_io, files.billcat_io,
                                          files.jccontrl_io, files.jclog_io});
}

FileStatus ChargeFile::journaled(KeyedFileOp op) {
    const bool writes = op == KeyedFileOp::insert || op == KeyedFileOp::update || op == KeyedFileOp::remove;
    if (!writes) return journal_write(op);
    // A change reads the record beside it between its hooks and its write, so the mark is kept until the write.
    const MarkedJob marked = std::exchange(marked_job_, {});
    // The mark was taken out of marked_job_ before the write, so it serves one write only, whether
    // that succeeds or throws.
    try {
        return journal_write(op);
    } catch (Error& error) {
        // The mark may come from a save that was given up, so it counts only if the record in hand
        // names the same client and job, which stand together from position 1. With no mark the
        // compared text is empty and matches, hence the separate test of the words.
        const bool same_job = marked.job == files_.jcmaster.whole.at(1, marked.job.size()).view();
        // The note is added only when the charge was not stored and the error carries no aftermath
        // yet, so it replaces no other account.
        if (!marked.words.empty() && same_job && !error.stored() && error.aftermath().empty()) {
            error.tell_aftermath(std::string(marked.words));
        }
        throw;
    }
}

// As the operator knows the records of each program.
std::string ChargeFile::told(std::string_view done) const {
    switch (own_record_type) {
        case RecordType::retainer: return "The retainer" + std::string(done);
        case RecordType::advance_billing: return "The advance" + std::string(done);
        case RecordType::billing_history: return "The billing history" + std::string(done);
        case RecordType::estimate: return "The estimate" + std::string(done);
        default: return "The charge" + std::string(done);
    }
}

void ChargeFile::mark_job(Field flag, std::string_view words) {
    const JobMasterRecord& charge = files_.jcmaster;
    try {
        // Each turn reads the job afresh before setting the flag. If another station rewrites it
        // between the read and the update, the update reports changed_since_read and the loop
        // starts over, so that station's change is not overwritten.
        for (;;) {
            // Without a job, or with the flag already set, nothing is written and no mark is
            // noted: a failed charge then has nothing to explain.
            if (!files_.find_job(charge.client_code, charge.job_number) || flag == "Y") return;
            flag.set("Y");
            if (files_.job_io(KeyedFileOp::update) != FileStatus::changed_since_read) break;
        }
    } catch (Error& error) {
        // The update may fail after the job was stored; the flag is then set although the charge
        // was never written.
        if (error.stored()) error.tell_aftermath(std::string(words));
        throw;
    }
    // Kept for journaled(), which adds the words if the charge fails. They are held as a view, so
    // the caller's text must live until that write.
    marked_job_ = {.words = words, .job = charge.client_code.text() + charge.job_number.text()};
}

FileStatus ChargeFile::journal_write(KeyedFileOp op) {
    const bool is_time = own_record_type == RecordType::time_charge;
    const bool alters_time = is_time && (op == KeyedFileOp::update || op == KeyedFileOp::remove);
    // Only changes and deletes of time charges take the lock; inserts and the other record types
    // go straight to the file.
    const auto write = [this, op, alters_time] { return alters_time ? alter_stored_time(op) : files_.jcmaster_io(op); };
    switch (op) {
        case KeyedFileOp::insert:
            return save_in_steps(told(" was saved."), write, [this] {
                // The program's own write stands before the log entry. By default it is not due.
                std::vector<LaterWrite> writes{after_insert()};
                std::ranges::move(journal_of_add(files_), std::back_inserter(writes));
                return writes;
            });
        case KeyedFileOp::update:
            return save_in_steps(told(" was changed."), write,
                                 [this] { return journal_of_change(files_, old_charge_); });
        case KeyedFileOp::remove:
            return save_in_steps(told(" was deleted."), write,
                                 [this] { return journal_of_delete(files_, old_charge_); });
        // Reads, opens and closes pass through without a journal.
        default: return write();
    }
}

FileStatus ChargeFile::alter_stored_time(KeyedFileOp op) {
    // The lock is chosen by the employee in the record as read, since the buffer may already hold
    // another, and `turn` keeps it until the operation has returned.
    const FileLock turn = lock_stored_time(files_, old_charge_.time.employee_code);
    return files_.jcmaster_io(op);
}

// The steps of a search, and the shell's look at the record next to one being changed, which is where the search
// goes on from afterwards.
bool ChargeFile::is_limited_step(KeyedFileOp op, FileStatus status) const {
    return !search_client_prefix_.empty() && status == FileStatus::ok && (searching() || changing()) &&
           (op == KeyedFileOp::get_next || op == KeyedFileOp::get_previous);
}

FileStatus ChargeFile::charge_main_file_op(KeyedFileOp op) {
    const FileStatus status = journaled(op);
    if (!is_limited_step(op, status) || shell_.search.browse_all) return status;
    const Field client = files_.jcmaster.client_code;
    // The test follows the direction. With client ABC asked for, a step forward to ABD ends the
    // search and so does a step back to ABB, while another record of ABC passes.
    const bool beyond = op == KeyedFileOp::get_next ? client > search_client_prefix_ : client < search_client_prefix_;
    return beyond ? FileStatus::not_found : status;
}

FileStatus ChargeFile::esentry_main_file_op(KeyedFileOp op) {
    const FileStatus status = journaled(op);
    // Unlike charge_main_file_op(), this ignores browse_all and tests only for a client above, so
    // stepping back below the one asked for goes on.
    const bool beyond = is_limited_step(op, status) && files_.jcmaster.client_code > search_client_prefix_;
    return beyond ? FileStatus::not_found : status;
}

HookStatus ChargeFile::charge_search_started(ChargeClass from_class) {
    files_.jcmaster.record_type.set(own_record_type);
    files_.jcmaster.charge_class.set(from_class);
    const std::string& client = shell_.search.search_text(client_field);
    // Padded to the field's width so that it compares with the stored code character by character.
    // An empty text stays empty, which is_limited_step() takes as no limit; blanks would be a
    // limit of their own.
    search_client_prefix_ = client.empty() ? "" : padded(client, files_.jcmaster.client_code.width());
    return HookStatus::go_on;
}

HookStatus ChargeFile::rtentry_before_delete() {
    charge_save_old_values();
    return HookStatus::go_on;
}

bool ChargeFile::client_job_or_category_changed() const {
    return files_.jcmaster.client_job_category != old_charge_.client_job_category;
}

bool ChargeFile::has_twin() {
    if (files_.jcmaster_io.skipped()) return false;
    // Taken before the look-up, which overwrites both the buffer and the position in files_.block.
    const KeptRecord in_hand(files_.jcmaster_io);
    files_.jcmaster.record_type.set(own_record_type);
    files_.jcmaster.charge_class.set(ChargeClass::ordinary);
    files_.jcmaster.key_date.blank();
    if (files_.jcmaster_io(KeyedFileOp::get_equal) != FileStatus::ok) return false;
    // For a new record whatever was found is a twin. During a change the look-up may find the
    // record itself: position 12 found for the record at 12 is no twin, position 30 is.
    return !changing() || files_.block.record_position != in_hand.position();
}

void BilledCharges::follow(HookEvent event) {
    std::optional<Key>& key = shell_.events.key_pressed;
    if (event == HookEvent::command_key && (key == keys::ctrl_d || key == keys::alt_d)) {
        show_billed_mode_ = !show_billed_mode_;
        // The key is used up here, so that it is not also taken as a command.
        key.reset();
        show_mark();
    } else if (event == HookEvent::after_page_paint) {
        show_mark();
    }
}

HookStatus BilledCharges::charge_search_filter(const std::function<void()>& clear_lookup_texts) const {
    if (!file_.is_own_type() || (files_.jcmaster.is_billed() && !show_billed_mode_)) return HookStatus::refuse;
    // Called only for a record that will be shown; a refused one leaves the texts as they are.
    clear_lookup_texts();
    return HookStatus::go_on;
}

HookStatus BilledCharges::guard(const RowMessage& message) {
    if (files_.jcmaster.is_billed()) {
        show_row_message(screen_, message);
        return HookStatus::refuse;
    }
    // Done last, when the record is known to be unbilled and still stands as read; the journal
    // entries of the coming write are made from this copy.
    file_.charge_save_old_values();
    return HookStatus::go_on;
}

void WayBack::keep_title() {
    // Only the first call stores the title, so a later one cannot replace the caller's title with
    // the program's own.
    if (!saved_title_) saved_title_ = common_.screen_title;
}

void WayBack::tsjob_restore_title() {
    if (saved_title_) common_.screen_title = *saved_title_;
}

}  // namespace jc
