/*
 * Supplies the shell with the hooks that turn its general form handling into a program for time
 * charges. The shell drives: it calls a hook at each stage of adding, searching, changing or
 * deleting, and a hook that returns a status can refuse the step. Some hooks pass straight to a
 * helper, while those written out here combine several. The helpers share the station's files and
 * its charge record, and an idle event or the start of a change resets what is remembered about
 * the last record.
 */
#include "programs/tsjob/tsjob.h"

#include "charges/saving.h"
#include "programs/tsjob/field_rules.h"
#include "programs/tsjob/form.h"

namespace jc::tsjob {
namespace {

class TsJob : ShellUser {
public:
    explicit TsJob(Shell& shell) : ShellUser(shell) {}

    // The lambdas keep `this`, so the TsJob must stay where it is until the shell has finished
    // with them.
    Hooks hooks() {
        return {
            .program_setup = [this] { return tsjob_setup(); },
            .open_files = [this] { return tsjob_open_files(); },
            .close_files = [this] { tsjob_close_files(); },
            .event_hook = [this](HookEvent event) { return tsjob_event_hook(event); },
            .after_field_add = [this](int field) { return rules_.charge_after_field_add(field); },
            .before_insert = [this] { return charge_before_insert(); },
            .search_setup = [this] { return charge_search_setup(); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter =
                [this] { return billed_.charge_search_filter([this] { lookups_.charge_clear_lookup_texts(); }); },
            .before_change = [this] { return charge_before_change(); },
            .after_field_change = [this](int field) { return rules_.charge_after_field_change(field); },
            .before_update = [this] { return charge_before_update(); },
            .before_delete = [this] { return billed_.charge_before_delete(); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return file_.charge_main_file_op(op); },
            .error_hook = [this] { way_back_.tsjob_error_hook(); },
            .help_context = [this](int field, HelpContext& context) { lookups_.charge_help_context(field, context); },
            .after_paint_field = [this](int field) { lookups_.charge_after_paint_field(field); },
        };
    }

private:
    HookStatus tsjob_setup() {
        name_program("TSJOB");
        way_back_.keep_title();
        shell_.events.hook_event = HookEvent::idle;
        rules_.quote_defaults_off = quote_defaults_are_off();
        // The first pass skips this block and sets the flag below; the category limits can be
        // taken from the control record only on a later one.
        if (shell_.second_setup_pass) {  // by now the control record and the form have been read
            form_[category_field].min_value = files_.jccontrl.time_category_from.text();
            form_[category_field].max_value = files_.jccontrl.time_category_to.text();
            form_[report_category_field].required = common_.prof_reporting_installed != 0;
        }
        shell_.second_setup_pass = true;
        return HookStatus::go_on;
    }

    // One list serves both opening and closing, so a lookup file added here is also closed.
    void open_or_close_lookup_files(KeyedFileOp op) {
        DataFiles::apply(op, {files_.jcrates_io, files_.client_io, files_.job_io, files_.billcat_io, files_.employee_io,
                              files_.wtcat_io, files_.jcshand_io});
    }

    // The order counts: the handle table is widened before the first file is opened, the control
    // record is opened before its period is read, and the shorthand delimiter is loaded after the
    // lookup files, jcshand among them, are open.
    HookStatus tsjob_open_files() {
        widen_handle_table(files_);
        files_.jcmaster_io(KeyedFileOp::open);
        open_control_record(files_);
        rules_.current_period = files_.jccontrl.current_period();
        open_or_close_lookup_files(KeyedFileOp::open);
        lookups_.shorthand.load_shorthand_delimiter();
        files_.open_station_log();
        files_.open_time_adjustments();
        return HookStatus::go_on;
    }

    void tsjob_close_files() {
        DataFiles::apply(KeyedFileOp::close,
                         {files_.jcmaster_io, files_.jccontrl_io, files_.jclog_io, files_.jctimadj_io});
        open_or_close_lookup_files(KeyedFileOp::close);
        restore_handle_table(files_);
    }

    HookStatus tsjob_event_hook(HookEvent event) {
        billed_.follow(event);
        if (event == HookEvent::idle) start_record();
        return HookStatus::go_on;
    }

    void start_record() {
        lookups_.start_record();
        rules_.start_record();
        key_change_warned_ = false;
    }

    HookStatus charge_before_insert() {
        // The number is drawn just before the insert, so an entry abandoned earlier uses none up.
        record_.serial_number.set(charge_next_serial(files_, SerialRule::as_number));
        record_.record_type.set(RecordType::time_charge);
        rules_.complete_record();
        start_trailer(record_, " ");
        lookups_.charge_clear_lookup_texts();
        return HookStatus::go_on;
    }

    HookStatus charge_search_setup() {
        form_[serial_field].field_type = FieldType::number;
        form_[reason_field].field_type = FieldType::text;
        form_[report_category_field].field_type = FieldType::number;
        form_.set_allowed_values(status_field, "BHCNA");
        return HookStatus::go_on;
    }

    HookStatus charge_before_change() {
        // Resets ahead of the guard, so the warning given in an earlier change never counts for
        // this one.
        start_record();
        return billed_.guard(BilledCharges::cannot_change);
    }

    HookStatus charge_before_update() {
        // Asked before the record is touched: a refusal leaves the links and the rest as they were
        // while the operator decides.
        if (charge_key_change_warning() != HookStatus::go_on) return HookStatus::refuse;
        // Links point at the client, job and category that the charge is stored under, so a charge written under
        // another one is linked to nothing; one that the operator has moved back keeps them.
        if (file_.client_job_or_category_changed()) clear_links(record_.time);
        rules_.complete_record();
        mark_changed_after_posting(record_);
        return HookStatus::go_on;
    }

    // Once in each change, and only where there are reports for the move to harm.
    HookStatus charge_key_change_warning() {
        // Either option is enough. With neither, a move from category 110 to 130 is saved without
        // a question, though its links are still cut.
        const bool matters =
            common_.time_adjust_installed != 0 || common_.control_string.code(ControlOption::estimating_installed) != 0;
        // F9 again answers the question under the warning, whatever becomes of the save.
        if (key_change_warned_) screen_.clear_row(rule_message_row);
        // With 110 changed to 130, the first F9 warns and is refused; at the second the flag is
        // set and the save goes through. A move taken back before the first F9 brings no warning.
        if (key_change_warned_ || !matters || !file_.client_job_or_category_changed()) return HookStatus::go_on;
        key_change_warned_ = true;
        show_key_change_window(screen_, KeyChangeHarms::time_history_and_estimates);
        screen_.beep();
        charge_show_message(screen_, rule_message_row, 2,
                            "**Press <F9> to continue or <Esc> to terminate and not change this record.",
                            Emphasis::blinking);
        return HookStatus::refuse;
    }

    const JobMasterRecord& record_ = files_.jcmaster;
    // Members are built in the order they stand here, and the later helpers take earlier ones by
    // name, so moving a line up could hand over an object not yet built.
    WayBack way_back_{shell_};
    ChargeFile file_{shell_, RecordType::time_charge};
    BilledCharges billed_{shell_, file_};
    Lookups lookups_{shell_, billed_};
    FieldRules rules_{shell_, file_, lookups_};
    bool key_change_warned_ = false;
};

}  // namespace
}  // namespace jc::tsjob

jc::Ending jc::run_tsjob(Platform& platform) {
    // The shell comes first because the program holds on to it, and both live until run returns,
    // as the hooks need.
    Shell shell(platform);
    tsjob::TsJob program(shell);
    return shell.run(tsjob::tsjob_form(shell.station.files.jcmaster), program.hooks());
}
