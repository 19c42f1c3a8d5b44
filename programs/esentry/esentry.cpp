/*
 * Lets the operator add, find, change and delete estimates in JCMASTER, through hooks that the
 * shell calls as it runs the form. The hooks work on one shared record buffer, which is also what
 * the form shows. One estimate is allowed for a client, job and category, so an insert, or a
 * change of one of the three, first claims the key through `sole_`, which also carries out the
 * main file's operations. The Time range is read once, when the files are opened, and decides
 * whether hours can be typed.
 */
#include "programs/esentry/esentry.h"

#include "charges/key_lookups.h"
#include "charges/saving.h"
#include "charges/sole_record.h"
#include "programs/esentry/form.h"

namespace jc::esentry {
namespace {

constexpr int warning_row = 13;  // and the next
constexpr int duplicate_row = 14;
constexpr int by_client_job_and_category = 1;  // a key of KMBILEST

constexpr KeyLookupStyle key_style{
    .name_column = 40,
    .blank_to_column = screen_columns,
    .job_texts = {"YC", "***JOB CLOSED***", "*** Job INACTIVE ***", false, JobStatusTexts::Held::by_job_status},
};

class EsEntry : ShellUser {
public:
    explicit EsEntry(Shell& shell) : ShellUser(shell) {}

    // The lambdas hold `this`, so the object has to stay in place for as long as the shell runs
    // with them. Adding and changing share one field dispatch, so a rule put there applies to
    // both.
    Hooks hooks() {
        return {
            .program_setup = [this] { return esentry_setup(); },
            .open_files = [this] { return esentry_open_files(); },
            .close_files = [this] { esentry_close_files(); },
            .event_hook = [this](HookEvent) { return esentry_event_hook(); },
            .after_field_add = [this](int field) { return esentry_field_dispatch(field); },
            .before_insert = [this] { return esentry_before_insert(); },
            .search_setup = [this] { return esentry_search_setup(); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter = [this] { return esentry_search_filter(); },
            .before_change = [this] { return esentry_before_change(); },
            .after_field_change = [this](int field) { return esentry_field_dispatch(field); },
            .before_update = [this] { return esentry_before_update(); },
            .before_delete = [this] { return file_.rtentry_before_delete(); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return sole_.main_file_op(op); },
            .error_hook = [this] { sole_.error_hook(way_back_); },
            .help_context = [this](int field, HelpContext& context) { esentry_help_context(field, context); },
            .after_paint_field = [this](int field) { keys_.abentry_after_paint_field(field); },
        };
    }

private:
    HookStatus esentry_setup() {
        name_program("ESENTRY");
        way_back_.keep_title();
        return HookStatus::go_on;
    }

    HookStatus esentry_open_files() {
        widen_handle_table(files_);
        DataFiles::apply(KeyedFileOp::open,
                         {files_.jcmaster_io, files_.client_io, files_.job_io, files_.billcat_io, files_.kmbilest_io});
        open_control_record(files_);
        // Copied as text once the control record has been read, so that a later read into the same
        // buffer cannot move the range in mid-run.
        time_category_from_ = files_.jccontrl.time_category_from.text();
        time_category_to_ = files_.jccontrl.time_category_to.text();
        files_.open_station_log();
        return HookStatus::go_on;
    }

    void esentry_close_files() {
        close_charge_files(files_);
        files_.kmbilest_io(KeyedFileOp::close);
        files_.handle_table.extend_handle_table(0);
    }

    // Takes back what a search setup does to the serial number: it can be typed as something to
    // search for, but a new record gets its number from the counter.
    HookStatus esentry_event_hook() {
        form_[serial_field].field_type = FieldType::display;
        return HookStatus::go_on;
    }

    // The key lookup alone decides whether the field is accepted. The hours rule and the warning
    // follow only for a category that passed, and neither can turn it down.
    HookStatus esentry_field_dispatch(int field) {
        const bool acceptable = keys_.abentry_after_paint_field(field);
        // The duplicate message is left standing when it is acknowledged, and goes when the
        // operator passes the client field again.
        if (field == client_field) screen_.clear_row(duplicate_row);
        if (field == category_field && acceptable) {
            hours_category_rule();
            module_estimate_warning();
        }
        return accept_if(acceptable);
    }

    // Hours go with Time categories, both ends of the range included; for others the field is
    // display only and the cursor passes it by. The comparison is by text, which works because the
    // form zero-fills the category.
    void hours_category_rule() {
        const Field category = record_.billing_category;
        const bool is_time = category >= time_category_from_ && category <= time_category_to_;
        form_[hours_field].field_type = is_time ? FieldType::number : FieldType::display;
    }

    // `get_ge` stops at the first key equal to or above the one asked for, so an ok status is not
    // yet a match. With only category 120 on file for a job, asking for 110 lands on 120, and the
    // comparison of the three fields rejects it. False as well when the file is skipped.
    bool module_estimate_found() {
        if (files_.kmbilest_io.skipped()) return false;
        const ModuleEstimateRecord& estimate = files_.kmbilest;
        // Blanked first, so that nothing of the record read before remains beside the new key.
        estimate.whole.blank();
        estimate.client_code.set(record_.client_code);
        estimate.job_number.set(record_.job_number);
        estimate.billing_category.set(record_.billing_category);
        return files_.kmbilest_io(KeyedFileOp::get_ge, by_client_job_and_category) == FileStatus::ok &&
               estimate.client_code == record_.client_code && estimate.job_number == record_.job_number &&
               estimate.billing_category == record_.billing_category;
    }

    // Only advice: the operator may go on and save.
    void module_estimate_warning() {
        if (!module_estimate_found()) return;
        screen_.color_normal();
        screen_.show_message_row(warning_row,
                                 "An estimate for this client-job is in the estimate file.  Do not add this");
        screen_.show_message_row(warning_row + 1,
                                 "estimate.  Estimates should be added in the estimating module.  Press <Esc>.");
        screen_.beep();
        screen_.wait_enter_or_esc();
        // Both rows are cleared once the key is pressed, as the form stays in use beneath the
        // warning.
        screen_.clear_row(warning_row);
        screen_.clear_row(warning_row + 1);
    }

    // True when the key is free for this station to write. The callback reports a duplicate and
    // waits for the operator.
    bool claim_key() {
        return sole_.claim([this] {
            screen_.beep();
            screen_.color_message();
            screen_.show_message_row(duplicate_row,
                                     "Record already on file.  Duplicates not allowed.  Press <Esc> to continue.");
            screen_.wait_enter_or_esc();
        });
    }

    // The claim comes first, so a refused duplicate uses up no serial number. After it come the
    // type, status and class, which are fixed for an estimate and have no place on the form.
    HookStatus esentry_before_insert() {
        if (!claim_key()) return HookStatus::refuse;
        record_.serial_number.set(charge_next_serial(files_, SerialRule::as_stored));
        record_.record_type.set(RecordType::estimate);
        record_.billing_status.set(ChargeStatus::estimate);
        record_.charge_class.set(ChargeClass::ordinary);
        keys_.clear_names();
        return HookStatus::go_on;
    }

    // Both fields are opened as search values, whatever the last category made of the hours field.
    HookStatus esentry_search_setup() {
        form_[serial_field].field_type = FieldType::number;
        form_[hours_field].field_type = FieldType::number;
        return HookStatus::go_on;
    }

    // JCMASTER holds other types of record under the same clients and jobs; refusing them here
    // makes the search pass over them. The names are cleared so that those of the previous record
    // do not stay beside this one.
    HookStatus esentry_search_filter() {
        if (!file_.is_own_type()) return HookStatus::refuse;
        keys_.clear_names();
        return HookStatus::go_on;
    }

    // The serial number may still be open from the search, and a change must not touch it. The old
    // values are saved now, before the operator types over the buffer.
    HookStatus esentry_before_change() {
        form_[serial_field].field_type = FieldType::display;
        file_.charge_save_old_values();
        return HookStatus::go_on;
    }

    // A key left as it was is not claimed, since the record on file under it is this very one.
    // Changing only the amount therefore cannot be refused as a duplicate.
    HookStatus esentry_before_update() {
        if (file_.client_job_or_category_changed() && !claim_key()) return HookStatus::refuse;
        keys_.clear_names();
        return HookStatus::go_on;
    }

    // Every category is listed, those beyond the field's bounds too.
    void esentry_help_context(int field, HelpContext& context) {
        keys_.list_codes(field, context);
        // Cleared after `list_codes`, so that no bounds it has set limit the list.
        context.help_low.clear();
        context.help_high.clear();
    }

    // The buffer that the form is laid on. The reference is const, yet `set` on a field still
    // writes to the buffer.
    const JobMasterRecord& record_ = files_.jcmaster;
    WayBack way_back_{shell_};
    ChargeFile file_{shell_, RecordType::estimate};
    // Built from `file_`, so it must stay declared below it.
    SoleRecord sole_{shell_, file_};
    KeyLookups keys_{shell_, key_style};
    // As they were at the start of the run.
    std::string time_category_from_;
    std::string time_category_to_;
};

}  // namespace
}  // namespace jc::esentry

// The form and the hooks use the same station buffer. `program` is declared after the shell it
// refers to, and so is destroyed before it.
jc::Ending jc::run_esentry(Platform& platform) {
    Shell shell(platform);
    esentry::EsEntry program(shell);
    return shell.run(esentry::esentry_form(shell.station.files.jcmaster), program.hooks());
}
