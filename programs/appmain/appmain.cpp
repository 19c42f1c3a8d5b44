/*
 * Runs the approval of a job for billing as a set of hooks that the shell calls while the operator
 * works. Passing the job number reads the job and remembers its billing fields. On saving, the
 * stamp hook rewrites the job first, and only then does the main file operation write the
 * approval, so an approval that is refused can still leave a changed job behind. The form, the
 * searches and the look-ups share one JOB buffer, and each read of a job replaces what was typed
 * in the box.
 */
#include "programs/appmain/appmain.h"

#include <functional>
#include <utility>

#include "charges/key_lookups.h"
#include "programs/appmain/form.h"
#include "programs/appmain/job_notices.h"
#include "runtime/save_steps.h"

namespace jc::appmain {
namespace {

// No job is refused for its status: setting that is what the operator is here for.
constexpr std::string_view job_saved = "The job's billing details were saved.";
// The job's fields are then written over with the same values.
constexpr std::string_view enter_approval_again = "Enter the approval again.";

constexpr KeyLookupStyle key_style{.name_column = 40, .blank_to_column = last_text_column, .job_name_width = 40};

// The part of a job that is on the form.
struct BillingFields {
    BillingFields() = default;
    explicit BillingFields(const JobRecord& job)
        : job_status(job.job_status.letter()),
          invoice_status_message(job.invoice_status_message.text()),
          date_work_completed(job.date_work_completed.text()) {}

    // Writes these three fields and leaves the rest of the job as it was read, which is how flags
    // set by others survive.
    void put_on(const JobRecord& job) const {
        job.job_status.set(static_cast<JobStatus>(job_status));
        job.invoice_status_message.set(invoice_status_message);
        job.date_work_completed.set(date_work_completed);
    }
    bool operator==(const BillingFields&) const = default;

    char job_status = ' ';
    std::string invoice_status_message;
    std::string date_work_completed;
};

// The steps that move through the file to another candidate, as against those that write a record
// or open and close the file.
bool is_search_step(KeyedFileOp op) {
    using enum KeyedFileOp;
    return op == get_ge || op == get_next || op == get_previous || op == get_current_or_next ||
           op == get_current_or_previous;
}

class AppMain : ShellUser {
public:
    explicit AppMain(Shell& shell) : ShellUser(shell) {}

    // The hooks hold a pointer to this object, so it must outlive the shell's run.
    Hooks hooks() {
        return {
            .program_setup = [this] { return appmain_setup(); },
            .open_files = [this] { return open_or_close_files(KeyedFileOp::open); },
            .close_files = [this] { open_or_close_files(KeyedFileOp::close); },
            .after_field_add = [this](int field) { return appmain_field_rules(field); },
            .before_insert = [this] { return appmain_stamp_job_record(); },
            .after_field_change = [this](int field) { return appmain_field_rules(field); },
            .before_update = [this] { return appmain_stamp_job_record(); },
            .main_file_op = [this](KeyedFileOp op) { return appmain_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { appmain_help_context(field, context); },
            .after_paint_field = [this](int field) { appmain_after_paint_field(field); },
        };
    }

private:
    HookStatus appmain_setup() {
        name_program("APPMAIN");
        return HookStatus::go_on;
    }

    HookStatus open_or_close_files(KeyedFileOp op) {
        DataFiles::apply(op, {files_.jcokjobs_io, files_.job_io, files_.client_io, files_.jcmaster_io});
        return HookStatus::go_on;
    }

    FileStatus appmain_main_file_op(KeyedFileOp op) {
        if (op == KeyedFileOp::insert || op == KeyedFileOp::update) return write_approval(op);
        const FileStatus status = files_.jcokjobs_io(op);
        // The criteria are tested against the form, so each candidate must bring its own job into the box.
        if (status == FileStatus::ok && searching() && is_search_step(op) && search_asks_about_job()) read_job();
        return status;
    }

    // The job was stamped just before: its billing fields are stored whatever becomes of the approval.
    FileStatus write_approval(KeyedFileOp op) {
        // The write sets this from inside the lambda, so the caller learns how the approval itself
        // fared.
        FileStatus status = FileStatus::ok;
        finish_save(job_saved, {approval_write([&] { status = files_.jcokjobs_io(op); })}, enter_approval_again);
        return status;
    }

    // Both callers get the same wording for the second write. After a failed stamp there is
    // nothing to write, so an empty function is passed there.
    static LaterWrite approval_write(std::function<void()> write) {
        return {.stores = "its approval", .write = std::move(write)};
    }

    // Spares a read of the job for each candidate when the criteria concern the approval alone.
    bool search_asks_about_job() {
        for (int field = first_job_record_field; field <= last_job_record_field; ++field) {
            if (!shell_.search.search_text(field).empty()) return true;
        }
        return false;
    }

    // Overwrites the whole JOB buffer, so entries in the box must be copied out first if they are
    // still wanted.
    bool read_job() { return files_.find_job(approval_.client_code, approval_.job_number); }

    void appmain_help_context(int field, HelpContext& context) {
        if (field <= job_field) names_.list_codes(field, context);
    }

    // False for a client or job that is not on file.
    bool appmain_after_paint_field(int field) {
        // A new or changed approval is signed with this station's number. A search keeps the
        // stored approver on view.
        if (field == client_field && !searching() && !approval_.client_code.is_blank()) {
            form_.put(approved_by_field, common_.control_string.station_id());
        }
        return field > job_field || names_.abentry_after_paint_field(field);
    }

    HookStatus appmain_field_rules(int field) {
        // This check also looks up the names and the job, so it must come before the job is
        // remembered below.
        if (!appmain_after_paint_field(field)) return HookStatus::refuse;
        if (field == job_field) show_job_as_read();
        if (field == invoice_message_field) notices_.appmain_work_completed_notice(as_read_.job_status);
        if (field == completed_year_field) notices_.appmain_check_open_pos();
        return HookStatus::go_on;
    }

    // Must run before the operator reaches the box, because the later comparison needs the stored
    // values and not the typed ones.
    void show_job_as_read() {
        as_read_ = BillingFields(job_);
        form_.paint_fields(first_job_record_field, last_job_record_field);
    }

    // Other stations set flags on a job all day. Those are kept; only a change to the form's own fields refuses.
    HookStatus appmain_stamp_job_record() {
        // Copied out of the buffer because a failed update leads to a fresh read over it.
        const BillingFields entered(job_);
        const Stamp now = shell_.station.now();
        // If another station has set a flag, the first update fails, the job is read again with
        // that flag, the billing fields still match, and the second round puts the entries on the
        // fresh record.
        for (;;) {
            entered.put_on(job_);
            // Month, day, year, hour and minute in a row: 15 March 2024 at 10:30 gives 0315241030.
            job_.last_changed.set(now.month + now.day + now.year + now.hour + now.minute);
            if (stamped()) return HookStatus::go_on;
            if (!read_job()) return refuse_job(RecordMessage::changed_or_gone);
            if (BillingFields(job_) != as_read_) return refuse_job(RecordMessage::changed_elsewhere);
        }
    }

    // False means that the stored job has to be read and compared before another try. An error is
    // explained to the operator and passed on.
    bool stamped() {
        try {
            return files_.job_io(KeyedFileOp::update) == FileStatus::ok;
        } catch (Error& error) {
            tell_if_first_stored(error, job_saved, {approval_write([] {})}, enter_approval_again);
            throw;
        }
    }

    // The buffer now holds the result of the fresh read, so the repaint shows the stored job in
    // place of the entries.
    HookStatus refuse_job(RecordMessage reason) {
        screen_.record_message(reason);
        form_.paint_fields(job_field, last_job_record_field);
        return HookStatus::refuse;
    }

    const ApprovedJobRecord& approval_ = files_.jcokjobs;
    const JobRecord& job_ = files_.job;
    KeyLookups names_{shell_, key_style};
    JobNotices notices_{shell_};
    // The billing fields as they stood when the operator last passed the job number; the measure
    // for changes made elsewhere.
    BillingFields as_read_;
};

}  // namespace
}  // namespace jc::appmain

// The program uses the shell's files and screen, so it is declared after the shell and destroyed
// before it.
jc::Ending jc::run_appmain(Platform& platform) {
    Shell shell(platform);
    appmain::AppMain program(shell);
    const DataFiles& files = shell.station.files;
    return shell.run(appmain::appmain_form(files.jcokjobs, files.job), program.hooks());
}
