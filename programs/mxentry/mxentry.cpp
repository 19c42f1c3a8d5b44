/*
 * Connects the parts of the expense program to the shell that runs it. The shell calls the hooks
 * for setup, files, fields, searches and writes, and most of the work behind them lies in five
 * members that share the shell's record buffer and form. Setup runs more than once, because the
 * limits it takes from the control record can be read only after the files are open. A hook can
 * return a refusal, which is how billed records and unconfirmed key changes are held back.
 */
#include "programs/mxentry/mxentry.h"

#include "charges/saving.h"
#include "programs/mxentry/field_rules.h"
#include "programs/mxentry/form.h"

namespace jc::mxentry {
namespace {

// Same words and row as the shared message, but starting at the left edge and without
// highlighting.
constexpr RowMessage cannot_change{
    .text = BilledCharges::cannot_change.text,
    .row = BilledCharges::cannot_change.row,
    .centred = false,
    .highlighted = false,
};
constexpr SearchedFields searched_fields{status_field, reason_field, report_category_field, serial_field};

class MxEntry : ShellUser {
public:
    explicit MxEntry(Shell& shell) : ShellUser(shell) {}

    // The lambdas hold `this`, so the object must outlive the shell's run.
    Hooks hooks() {
        return {
            .program_setup = [this] { return mxentry_setup(); },
            .open_files = [this] { return mxentry_open_files(); },
            .close_files = [this] { mxentry_close_files(); },
            .event_hook = [this](HookEvent event) { return mxentry_event_hook(event); },
            .after_field_add = [this](int field) { return rules_.mxentry_after_field_add(field); },
            .before_insert = [this] { return mxentry_before_insert(); },
            .search_setup = [this] { return charges_.search_setup(searched_fields); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter =
                [this] { return billed_.charge_search_filter([this] { lookups_.mxentry_clear_lookup_texts(); }); },
            .before_change = [this] { return mxentry_before_change(); },
            .after_field_change = [this](int field) { return rules_.mxentry_after_field_change(field); },
            .before_update = [this] { return mxentry_before_update(); },
            .before_delete = [this] { return guard_billed(BilledCharges::cannot_delete); },
            .main_file_op = [this](KeyedFileOp op) { return file_.charge_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { lookups_.mxentry_help_context(field, context); },
            .after_paint_field = [this](int field) { lookups_.mxentry_after_paint_field(field); },
        };
    }

private:
    HookStatus mxentry_setup() {
        name_program("MXENTRY");
        shell_.events.hook_event = HookEvent::idle;
        if (shell_.second_setup_pass) {  // by now the control record and the form have been read
            form_[category_field].min_value = files_.jccontrl.expense_category_from.text();
            form_[category_field].max_value = files_.jccontrl.expense_category_to.text();
            form_[report_category_field].required = common_.prof_reporting_installed != 0;
        }
        // The first call finds the flag clear and sets it, so the branch above runs from the
        // second call on.
        shell_.second_setup_pass = true;
        return HookStatus::go_on;
    }

    HookStatus mxentry_open_files() {
        widen_handle_table(files_);
        DataFiles::apply(KeyedFileOp::open, {files_.jcmaster_io, files_.employee_io});
        // The control record must be open before the next line reads the report category for
        // cancelled expenses from it.
        open_control_record(files_);
        rules_.cancelled_expenses_category = files_.jccontrl.report_category_cancelled_expenses.text();
        charges_.open_lookup_files();
        lookups_.shorthand.load_shorthand_delimiter();
        return HookStatus::go_on;
    }

    // The employee file is opened by this class and not by charges_, so it is closed here. The
    // handle table is restored after the files are closed.
    void mxentry_close_files() {
        charges_.close_files();
        files_.employee_io(KeyedFileOp::close);
        restore_handle_table(files_);
    }

    HookStatus mxentry_event_hook(HookEvent event) {
        billed_.follow(event);
        if (event == HookEvent::idle) start_record();
        return HookStatus::go_on;
    }

    // Closes the reason again. Status C opens it for typing, and without this step it would stay
    // open for the next record.
    void start_record() {
        lookups_.start_record();
        form_[reason_field].field_type = FieldType::display;
        form_[serial_field].field_type = FieldType::display;
    }

    // Lets every insert go on, so a new record that must not be stored has to be refused by the
    // field rules before this point.
    HookStatus mxentry_before_insert() {
        charges_.complete_new_record();
        lookups_.mxentry_clear_lookup_texts();
        rules_.complete_record();
        return HookStatus::go_on;
    }

    // The reset comes before the guard, so it takes place even when the change is then refused.
    HookStatus mxentry_before_change() {
        start_record();
        return guard_billed(cannot_change);
    }

    HookStatus guard_billed(const RowMessage& refusal) {
        // The kept screen lives until the guard has returned, and its destructor then brings the
        // covered row back.
        const KeptScreen kept(screen_);  // the refusal lies over the serial number's line
        return billed_.guard(refusal);
    }

    HookStatus mxentry_before_update() {
        // The first F9 after a change of client, job or category is answered with this prompt and
        // a refusal. F9 again writes the record, because the warning comes once in a run.
        if (charges_.warn_of_key_change()) {
            charge_show_message(screen_, rule_message_row, 2,
                                "**Press F9 to continue or Esc to terminate and not change this record.",
                                Emphasis::blinking);
            return HookStatus::refuse;
        }
        rules_.complete_record();
        // A posted record that is changed must be told apart from one still as posted: its post
        // state becomes 2.
        mark_changed_after_posting(files_.jcmaster);
        return HookStatus::go_on;
    }

    // Members are built in the order of declaration and take references to earlier ones, so file_
    // must stay first, and billed_ and charges_ must come before lookups_ and rules_.
    ChargeFile file_{shell_, RecordType::misc_expense};
    BilledCharges billed_{shell_, file_};
    VendorCharges charges_{shell_, file_};
    Lookups lookups_{shell_, billed_};
    FieldRules rules_{shell_, file_, charges_, lookups_};
};

}  // namespace
}  // namespace jc::mxentry

jc::Ending jc::run_mxentry(Platform& platform) {
    Shell shell(platform);
    mxentry::MxEntry program(shell);
    // The form is laid over the station's own jcmaster buffer, the one the hooks work on. It is
    // built before the run starts, so limits from the control record have to be put in later by
    // the setup hook.
    return shell.run(mxentry::mxentry_form(shell.station.files.jcmaster), program.hooks());
}
