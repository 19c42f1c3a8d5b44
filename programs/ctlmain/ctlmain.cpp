/*
 * Runs the entry form for the control record and the letterhead as a set of hooks that the shell
 * calls. Field hooks limit the ranges, name the accounts and reporting categories and guard the
 * billing period; `ctlmain_before_update` then checks the record as a whole. A save goes through
 * `ctlmain_main_file_op`, which writes the record first and the letterhead after it. The hooks
 * share the `jccontrl` buffer and the flag `letterhead_changed`, which decides whether the
 * letterhead is written.
 */
#include "programs/ctlmain/ctlmain.h"

#include <utility>

#include "programs/ctlmain/form.h"
#include "programs/ctlmain/period_guard.h"
#include "programs/ctlmain/record_checks.h"
#include "runtime/code_page.h"
#include "runtime/save_steps.h"

namespace jc::ctlmain {
namespace {

// The name of the code about to be typed over stands above that of the code entered last.
constexpr int offered_lookup_row = 21;
constexpr int lookup_row = 22;
constexpr int lookup_column = 4;

class CtlMain : ShellUser {
public:
    explicit CtlMain(Shell& shell) : ShellUser(shell) {}

    FormDefinition form() const { return ctlmain_form(record_, letterhead_); }

    // The hooks capture `this`, so the object has to outlive the shell's run. The painting hook
    // drops the answer on whether a code is on file; that answer counts when a field is changed.
    Hooks hooks() {
        return {
            .program_setup = [this] { return ctlmain_setup(); },
            .open_files = [this] { return ctlmain_open_files(); },
            .close_files = [this] { ctlmain_close_files(); },
            .event_hook = [this](HookEvent event) { return ctlmain_event_hook(event); },
            .after_field_change = [this](int field) { return ctlmain_after_field_change(field); },
            .before_update = [this] { return ctlmain_before_update(); },
            .main_file_op = [this](KeyedFileOp op) { return ctlmain_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { ctlmain_help_context(field, context); },
            .after_paint_field = [this](int field) { ctlmain_after_paint_field(field, lookup_row); },
        };
    }

private:
    HookStatus ctlmain_setup() {
        name_program("CTLMAIN");
        shell_.events.hook_event = HookEvent::idle;
        shell_.single_record_mode = true;
        // `exchange` returns the old value, so the first pass just sets the flag, and the
        // letterhead is read from the second pass on.
        if (std::exchange(shell_.second_setup_pass, true)) letterhead_.read_letterhead();
        return HookStatus::go_on;
    }

    void open_or_close_files(KeyedFileOp op) {
        DataFiles::apply(op, {files_.jccontrl_io, files_.glacctnn_io, files_.wtcat_io});
    }

    HookStatus ctlmain_open_files() {
        open_or_close_files(KeyedFileOp::open);
        // A site's settings can leave this file out. The other two may be skipped, but without the
        // control record there is nothing to edit.
        if (files_.jccontrl_io.skipped()) {
            throw Error(ErrorNumber::file_not_open, "JCCONTRL is not in use at a site without the job-cost files.");
        }
        period_guard_.read_settings();
        return HookStatus::go_on;
    }

    void ctlmain_close_files() {
        open_or_close_files(KeyedFileOp::close);
        letterhead_.close_letterhead();
    }

    HookStatus ctlmain_event_hook(HookEvent event) {
        if (event == HookEvent::before_field) ctlmain_after_paint_field(shell_.pass.field_no, offered_lookup_row);
        if (event == HookEvent::page_key) shell_.events.page_key_refused = false;
        return HookStatus::go_on;
    }

    // The save of a new site inserts the record, every later one updates it. A letterhead that another station has
    // saved since it was read refuses the save as a changed record does, and both are shown again as stored; when
    // only the record was changed elsewhere, the letterhead typed stays, to be saved with the next try.
    FileStatus ctlmain_main_file_op(KeyedFileOp op) {
        if (op != KeyedFileOp::insert && op != KeyedFileOp::update) return file_.perform(op);
        const FileLock turn = letterhead_.take_turn();
        letterhead_.remove_left_overs();
        // Decided under the turn taken above and before anything is written. If nothing was typed
        // in the letterhead, a version saved elsewhere is no obstacle.
        const bool letterhead_stands = !letterhead_.letterhead_changed || letterhead_.is_stored_as_read();
        // A function and not a ready list, because building the list clears the flag. Were it
        // cleared before a refused record save, the next try would leave out the letterhead typed.
        const auto letterhead = [this] {
            return std::vector<LaterWrite>{{.stores = "the new letterhead",
                                            .write = [this] { letterhead_.write_letterhead(); },
                                            .due = std::exchange(letterhead_.letterhead_changed, false)}};
        };
        // With the letterhead out of date the record must not be written either, so that a save
        // never stores half of what was typed.
        const auto record = [this, op, letterhead_stands] {
            return letterhead_stands ? file_.perform(op) : file_.refuse_as_changed();
        };
        const FileStatus status =
            save_in_steps("The control record was saved.", record, letterhead, "Enter the letterhead again.");
        if (!letterhead_stands) show_letterhead_as_stored();
        return status;
    }

    void show_letterhead_as_stored() {
        letterhead_.read_letterhead();
        letterhead_.letterhead_changed = false;
        // Repaints from the first letterhead line to the last field, since the lines on the screen
        // are still those typed.
        form_.paint_fields(first_letterhead_field, form_.field_count());
    }

    void ctlmain_help_context(int field, HelpContext& context) {
        if (is_account(field)) context.lookup_file = &files_.glacctnn_io;
        if (is_report_category(field)) context.lookup_file = &files_.wtcat_io;
    }

    // Names the field's account or reporting category on `row`; false when that is not on file.
    bool ctlmain_after_paint_field(int field, int row) {
        if (field <= billing_year_field) return true;  // on the first page the form itself fills these rows
        // Cleared before the test for a blank code, so that emptying a field also removes the name
        // shown for its old code.
        screen_.clear_row(row, lookup_column, screen_columns);
        const std::string code = form_.field_value(field).text();
        if (fn_is_blank(code)) return true;

        bool on_file = true;
        std::string line;
        if (is_account(field)) {
            // The search has to come before the line is put together, as it fills the buffer that
            // the name is taken from. On a miss, that name is a text saying so.
            on_file = files_.find_gl_account(code);
            line = "G/L Account " + code + " = " + files_.glacctnn.gl_account_name.text();
        } else if (is_report_category(field)) {
            on_file = files_.find_report_category(code);
            line = "Prof. Rep. Cat. " + code + " = " + files_.wtcat.report_category_name.text();
        }
        screen_.print_normal(row, lookup_column, line);
        return on_file;
    }

    HookStatus ctlmain_after_field_change(int field) {
        const std::string value = form_.field_value(field).text();
        switch (field) {
            case time_from_field:
            case service_from_field:
            case expense_from_field:
            // Each TO field comes right after its FROM field, so the value just entered becomes
            // the lower limit of the next field.
            case purchase_from_field: form_[field + 1].min_value = value; return HookStatus::go_on;
            case time_to_field:
                // Finished services are part of the time range: with time up to 180, a service
                // category of 181 is refused.
                form_[service_from_field].max_value = value;
                form_[service_to_field].max_value = value;
                return check_range_order(field);
            case service_to_field:
            case expense_to_field:
            case purchase_to_field: return check_range_order(field);
            default: return ctlmain_field_rules(field);
        }
    }

    HookStatus check_range_order(int to_field) {
        // Equal values pass, so a range may be a single category.
        if (form_.field_value(to_field) >= form_.field_value(to_field - 1)) return HookStatus::go_on;
        return refuse_with("Range error.  The TO category cannot be lower than the FROM.  Press <Esc>.");
    }

    HookStatus ctlmain_field_rules(int field) {
        if (field == billing_year_field) return period_guard_.check_billing_date();
        // The higher field numbers are tested first. With the next two lines swapped, letterhead
        // lines would be looked up as accounts.
        if (field >= first_letterhead_field) return letterhead_rule(form_.field_value(field));
        if (field >= first_account_field) return accept_if(ctlmain_after_paint_field(field, lookup_row));
        return HookStatus::go_on;
    }

    HookStatus letterhead_rule(Field line) {
        // Typing a line again just as it was does not count as a change, so the file is left
        // alone.
        if (line != shell_.pass.value_before_entry) letterhead_.letterhead_changed = true;
        if (!is_marker_line(line)) return HookStatus::go_on;
        // The markers are also four letters. Such a line would leave the letterhead and pass for a marker line.
        return refuse_with(to_code_page("A line cannot begin with ü, é, â or ä.  Put a blank first.  Press <Esc>."));
    }

    HookStatus ctlmain_before_update() {
        // The first check to fail decides both the message and the field where the cursor goes
        // back to.
        if (const auto failed = first_failed_check(record_)) {
            screen_.beep();
            shell_.pass.start_field = failed->start_field;
            return refuse_with(failed->message);
        }
        record_.control_status.set("A");
        // The question is skipped when `complete_pending` is set. Refusing here leaves the typed
        // values on the form.
        return accept_if(shell_.pass.complete_pending || operator_is_done());
    }

    bool operator_is_done() {
        constexpr int answer_column = 57;
        screen_.clear_and_show_message(" Are you done with this record? ");
        // Y is offered at first, and a wrong key becomes the next offer: after an x, Enter gives x
        // again and is refused again. Keys typed ahead are dropped before each try, so they cannot
        // answer by accident.
        for (char offered = 'Y';;) {
            screen_.flush_keyboard();
            const std::optional<char> answer = shell_.pass.ask(message_row, answer_column, offered);
            if (answer && contains("YN", *answer)) {
                screen_.clear_message_rows();
                return answer == 'Y';
            }
            screen_.beep();
            offered = answer.value_or(offered);
        }
    }

    // Waits for the operator, then puts the entry prompt back, as the message has taken its place.
    HookStatus refuse_with(std::string_view message) {
        screen_.show_message_and_wait(message);
        screen_.clear_and_show_message(entry_prompt);
        return HookStatus::refuse;
    }

    const ProductionControlRecord& record_ = files_.jccontrl;
    ControlFile file_{shell_};
    // Takes `file_`, so it must stay declared after it.
    PeriodGuard period_guard_{shell_, file_};
    Letterhead letterhead_{shell_};
};

}  // namespace
}  // namespace jc::ctlmain

jc::Ending jc::run_ctlmain(Platform& platform) {
    Shell shell(platform);
    // Lives until `run` returns, as the hooks passed below point into it.
    ctlmain::CtlMain program(shell);
    return shell.run(program.form(), program.hooks());
}
