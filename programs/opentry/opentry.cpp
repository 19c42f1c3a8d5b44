/*
 * Ties the parts of the program together and hands the shell a table of hooks, which it calls
 * while records are added, searched for, changed and deleted. The hooks are thin: billed records
 * are guarded by BilledCharges, field checks belong to FieldRules, and texts to Lookups. These
 * parts work on the same record buffer, so a hook finds there what the fields have just put in. A
 * hook can stop the step at hand by returning refuse.
 */
#include "programs/opentry/opentry.h"

#include "charges/saving.h"
#include "programs/opentry/field_rules.h"
#include "programs/opentry/form.h"

namespace jc::opentry {
namespace {

constexpr RowMessage cannot_change{.text = "Billed records can't be changed. Press <Esc>.", .beep = false};
constexpr SearchedFields searched_fields{status_field, reason_field, net_category_field, serial_field};

class OpEntry : ShellUser {
public:
    explicit OpEntry(Shell& shell) : ShellUser(shell) {}

    // The hooks keep a pointer to this object, which must stay in place for as long as the shell
    // runs. The verdict of the after-paint look-up is dropped, so painting a bad code shows its
    // text but refuses nothing.
    Hooks hooks() {
        return {
            .program_setup = [this] { return opentry_setup(); },
            .open_files = [this] { return opentry_open_files(); },
            .close_files = [this] { opentry_close_files(); },
            .event_hook = [this](HookEvent event) { return opentry_event_hook(event); },
            .after_field_add = [this](int field) { return rules_.opentry_after_field(field); },
            .before_insert = [this] { return opentry_before_insert(); },
            .search_setup = [this] { return opentry_search_setup(); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter =
                [this] { return billed_.charge_search_filter([this] { lookups_.opentry_clear_lookup_texts(); }); },
            .before_change = [this] { return opentry_before_change(); },
            .after_field_change = [this](int field) { return rules_.opentry_after_field(field); },
            .before_update = [this] { return opentry_before_update(); },
            .before_delete = [this] { return billed_.charge_before_delete(); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return file_.charge_main_file_op(op); },
            .error_hook = [this] { way_back_.tsjob_error_hook(); },
            .help_context = [this](int field, HelpContext& context) { lookups_.opentry_help_context(field, context); },
            .after_paint_field = [this](int field) { lookups_.opentry_after_paint_field(field); },
        };
    }

private:
    HookStatus opentry_setup() {
        name_program("OPENTRY");
        way_back_.keep_title();
        shell_.events.hook_event = HookEvent::idle;
        return HookStatus::go_on;
    }

    HookStatus opentry_open_files() {
        // Comes before the first file is opened; opentry_close_files sets the table back after the
        // files are closed.
        widen_handle_table(files_);
        files_.jcmaster_io(KeyedFileOp::open);
        if (!open_control_record(files_)) throw Error(ErrorNumber::required_file, "JCCONTRL has no control record.");
        // Needs the control record that was read just above, which is why its absence ends the
        // opening with an error.
        rules_.cancelled_purchases_category = files_.jccontrl.report_category_cancelled_purchases.text();
        charges_.open_lookup_files();
        lookups_.shorthand.load_shorthand_delimiter();
        return HookStatus::go_on;
    }

    void opentry_close_files() {
        charges_.close_files();
        files_.handle_table.extend_handle_table(0);
    }

    HookStatus opentry_event_hook(HookEvent event) {
        billed_.follow(event);
        if (event == HookEvent::idle) start_record();
        return HookStatus::go_on;
    }

    // Look-ups and rules both remember things from field to field, such as the open window or the
    // net a markup belongs to. Both are reset together, or the last record's state would be
    // applied to the next.
    void start_record() {
        lookups_.start_record();
        rules_.start_record();
    }

    HookStatus opentry_before_insert() {
        lookups_.opentry_clear_lookup_texts();
        charges_.complete_new_record();
        rules_.complete_record();
        return HookStatus::go_on;
    }

    HookStatus opentry_search_setup() {
        // In a search the markup's report category can't be typed into, while the net's is one of
        // the searched fields.
        form_[markup_category_field].field_type = FieldType::display;
        return charges_.search_setup(searched_fields);
    }

    HookStatus opentry_before_change() {
        // Comes before the guard, so the remembered net and vendor are those of the record found,
        // even if the change is then turned down.
        start_record();
        return billed_.guard(cannot_change);
    }

    HookStatus opentry_before_update() {
        // After a changed key the first <F9> is refused with this message and the operator stays
        // in the record. The warning comes once in a run, so the next <F9> gets past here. The
        // record is completed and marked only after that.
        if (charges_.warn_of_key_change()) {
            screen_.color_message();
            screen_.print_at(rule_message_row, 1,
                             " **Press <F9> to continue or <Esc> to terminate and not change this record.");
            screen_.color_normal();
            return HookStatus::refuse;
        }
        rules_.complete_record();
        mark_changed_after_posting(files_.jcmaster);
        return HookStatus::go_on;
    }

    // The order matters: members are built from top to bottom, and the later ones take references
    // to the earlier. The rules come last because they use the file, the charges and the look-ups.
    WayBack way_back_{shell_};
    ChargeFile file_{shell_, RecordType::outside_purchase};
    BilledCharges billed_{shell_, file_};
    VendorCharges charges_{shell_, file_};
    Lookups lookups_{shell_, billed_};
    FieldRules rules_{shell_, file_, charges_, lookups_};
};

}  // namespace
}  // namespace jc::opentry

jc::Ending jc::run_opentry(Platform& platform) {
    Shell shell(platform);
    opentry::OpEntry program(shell);
    // The form lies on the buffer inside the shell, and the hooks point into program; both are
    // locals that outlive the run.
    return shell.run(opentry::opentry_form(shell.station.files.jcmaster), program.hooks());
}
