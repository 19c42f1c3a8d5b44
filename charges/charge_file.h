// JCMASTER as the main file of a program that keeps one type of record in it, with the audit log behind every write.
#pragma once

#include <functional>
#include <string>

#include "charges/messages.h"
#include "runtime/save_steps.h"
#include "shell/shell.h"

namespace jc {

// Every charge form begins with these three fields.
constexpr int client_field = 1;
constexpr int job_field = 2;
constexpr int category_field = 3;

// Room for a charge program's many files, and that room given back; error 111 when the system refuses.
void widen_handle_table(DataFiles& files);
void restore_handle_table(DataFiles& files);

// Opens JCCONTRL and reads its record; false when it has none.
bool open_control_record(DataFiles& files);

// Closes the files that every charge program has: JCMASTER, its log, the control file and the three key look-ups.
void close_charge_files(DataFiles& files);

class ChargeFile : ShellUser {
public:
    ChargeFile(Shell& shell, RecordType type) : ShellUser(shell), own_record_type(type) {}

    // A search ends at the first record beyond the client asked for, and so does the shell's step to the record next
    // to one being changed; browsing does not.
    FileStatus charge_main_file_op(KeyedFileOp op);
    // Searching and browsing alike end at a client above the one asked for, whichever way they go; so does the step
    // beside a change.
    FileStatus esentry_main_file_op(KeyedFileOp op);

    // Starts the search at the first record of the program's type, and notes the client asked for.
    HookStatus charge_search_started(ChargeClass from_class = ChargeClass::none);
    bool is_own_type() const { return files_.jcmaster.record_type == own_record_type; }

    // Keeps the record as read, for the audit log: before every change and every delete.
    void charge_save_old_values() { old_charge_.whole.set(files_.jcmaster.whole); }
    HookStatus rtentry_before_delete();
    const JobMasterRecord& old_charge() const { return old_charge_; }
    bool client_job_or_category_changed() const;

    // For the types of which a client, job and category have one: is there such a record besides the one in hand?
    bool has_twin();

    // Sets `flag`, a field of the JOB buffer, to "Y" on the charge's job as it is stored now, whoever else is changing
    // that job, before the charge is written. Should the charge then not be stored, the window says `words`: that the
    // job is marked all the same.
    void mark_job(Field flag, std::string_view words);

    const RecordType own_record_type;
    // A write of the program's own between an insert and its log entry, as due for the record in the buffer.
    std::function<LaterWrite()> after_insert = [] { return LaterWrite{.due = false}; };

private:
    FileStatus journaled(KeyedFileOp op);
    FileStatus alter_stored_time(KeyedFileOp op);
    bool is_limited_step(KeyedFileOp op, FileStatus status) const;

    FileStatus journal_write(KeyedFileOp op);
    // "The retainer was saved.", for `done` " was saved.".
    std::string told(std::string_view done) const;

    Record<JobMasterRecord> old_charge_;
    struct MarkedJob {
        std::string_view words;  // empty: this save has marked no job
        std::string job;         // its client code and job number
    };
    MarkedJob marked_job_;
    std::string search_client_prefix_;  // empty: no limit
};

// Billed charges are invoices already. They cannot be changed or deleted, and searches hide them unless the operator
// asks with Ctrl-D or Alt-D.
class BilledCharges : ShellUser {
public:
    static constexpr RowMessage cannot_change{"Billed records can't be changed.  Press <Esc>.", 22};
    static constexpr RowMessage cannot_delete{"Billed records can't be deleted.  Press <Esc>.", 22};

    BilledCharges(Shell& shell, ChargeFile& file) : ShellUser(shell), file_(file) {}

    // To be given every event: keeps the mark up and takes the toggle keys.
    void follow(HookEvent event);
    void show_mark() { show_toggle_indicator(screen_, show_billed_mode_); }

    HookStatus charge_search_filter(const std::function<void()>& clear_lookup_texts) const;
    // Refuses a billed record with `message`, and keeps the old values of any other.
    HookStatus guard(const RowMessage& message);
    HookStatus charge_before_delete() { return guard(cannot_delete); }

private:
    ChargeFile& file_;
    bool show_billed_mode_ = false;
};

// What a program puts back for its caller.
class WayBack : ShellUser {
public:
    explicit WayBack(Shell& shell) : ShellUser(shell) {}

    // In the set-up hook; a second call changes nothing.
    void keep_title();
    void tsjob_restore_title();
    void tsjob_error_hook() { common_.next_program = common_.return_program; }

private:
    std::optional<std::string> saved_title_;
};

}  // namespace jc
