/*
 * Runs the entry screen for advance billing by giving the shell a set of hooks, which it calls as
 * files open, fields are left and records are stored. Leaving a field runs its lookup or check,
 * and a save first completes the record with what the operator does not type. An advance added as
 * billed is then posted for professional reporting, while a stored billed one is locked against
 * change and deletion. Two flags carry over between hooks: the override mode, which lifts that
 * lock, and the speculative job, which blocks the record until a new one is started.
 */
#include "programs/abentry/abentry.h"

#include "charges/fixed_category.h"
#include "charges/key_lookups.h"
#include "charges/saving.h"
#include "charges/shorthand.h"
#include "programs/abentry/form.h"
#include "programs/abentry/posting.h"

namespace jc::abentry {
namespace {

constexpr int name_column = 46;
// Shared by check_applied_amount(), which writes here, and abentry_clear_lookup_texts(), which
// wipes it before a record is stored or shown.
constexpr int amount_message_row = 22;

constexpr RowMessage speculative_refusal{
    .text = "Can't have Advance Billing on speculative jobs. Press ESC.",
    .beep = false,
    .centred = false,
    .highlighted = false,
};

constexpr KeyLookupStyle key_style{
    .name_column = name_column,
    .blank_to_column = screen_columns,
    .job_texts = {"C", "***Job closed***", "***Job not Active ***", true},
};

class AbEntry : ShellUser {
public:
    // Whether a posting is due is settled when after_insert is called, but the writing is handed
    // over as a function to be run later. It is tied to inserting alone, so an advance changed to
    // billed afterwards is not posted.
    explicit AbEntry(Shell& shell) : ShellUser(shell) {
        file_.after_insert = [this] {
            return LaterWrite{.stores = "its posting",
                              .write = [this] { post_billed_advance(files_); },
                              .due = is_posted_when_added(files_.jcmaster.advance)};
        };
    }

    // The lambdas hold this, so the object must stay in place for as long as the shell may call
    // them.
    Hooks hooks() {
        return {
            .program_setup = [this] { return abentry_setup(); },
            .open_files = [this] { return abentry_open_files(); },
            .close_files = [this] { abentry_close_files(); },
            .event_hook = [this](HookEvent event) { return abentry_event_hook(event); },
            .after_field_add = [this](int field) { return abentry_after_field(field); },
            .before_insert = [this] { return abentry_before_insert(); },
            .search_setup = [this] { return abentry_search_setup(); },
            .search_started = [this] { return file_.charge_search_started(ChargeClass::ordinary); },
            .search_filter = [this] { return abentry_search_filter(); },
            .before_change = [this] { return abentry_before_change(); },
            .after_field_change = [this](int field) { return abentry_after_field(field); },
            .before_update = [this] { return abentry_before_update(); },
            .before_delete = [this] { return guard_billed("Advance billing records can't be deleted. Press <Esc>."); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return file_.charge_main_file_op(op); },
            .error_hook = [this] { way_back_.tsjob_error_hook(); },
            .help_context = [this](int field, HelpContext& context) { abentry_help_context(field, context); },
            .after_paint_field = [this](int field) { keys_.abentry_after_paint_field(field); },
        };
    }

private:
    HookStatus abentry_setup() {
        name_program("ABENTRY");
        way_back_.keep_title();
        shell_.events.hook_event = HookEvent::idle;
        return HookStatus::go_on;
    }

    // The job master comes first, and a failure there stops the program before the other files are
    // tried. The station log is opened last, once nothing can refuse any more.
    HookStatus abentry_open_files() {
        widen_handle_table(files_);
        if (files_.jcmaster_io(KeyedFileOp::open) != FileStatus::ok) {
            screen_.show_message_and_wait(
                "Time & Production files needs to be reindexed. Cannot continue. Press (Esc).");
            return HookStatus::refuse;
        }
        if (!abentry_open_lookup_files()) return HookStatus::refuse;
        files_.open_station_log();
        return HookStatus::go_on;
    }

    bool abentry_open_lookup_files() {
        // Has to come before adopt(), which is given the advance category out of this record and
        // looks it up in the category file opened next.
        open_control_record(files_);
        files_.billcat_io(KeyedFileOp::open);
        if (!category_.adopt(files_.jccontrl.advance_category)) {
            screen_.beep();
            screen_.show_message_and_wait(" Can't continue. Advance billing catg.not in category file. Press Esc .");
            return false;
        }
        DataFiles::apply(KeyedFileOp::open, {files_.client_io, files_.job_io, files_.jcshand_io});
        shorthand_.load_shorthand_delimiter();
        files_.wtpost_io(KeyedFileOp::open);
        return true;
    }

    void abentry_close_files() {
        close_charge_files(files_);
        files_.jcshand_io(KeyedFileOp::close);
        files_.wtpost_io(KeyedFileOp::close);
        // Undoes widen_handle_table() of the open hook, after the files are closed.
        restore_handle_table(files_);
    }

    HookStatus abentry_event_hook(HookEvent event) {
        // The mark is drawn again with each page, so that the screen keeps agreeing with
        // override_mode_.
        if (event == HookEvent::after_page_paint) show_toggle_indicator(screen_, override_mode_);
        if (event == HookEvent::command_key) take_override_key(shell_.events.key_pressed);
        if (event == HookEvent::idle) {
            start_record();
            record_.billing_status.set(ChargeStatus::bill);
            category_.propose(description_field);
        }
        return HookStatus::go_on;
    }

    // Alt-F2 and Alt-F3 switch the mode, and go on as the plain change and delete keys.
    void take_override_key(std::optional<Key>& key) {
        // Also returns when no key is waiting, because an empty optional is unequal to both.
        if (key != keys::alt_f2 && key != keys::alt_f3) return;
        // Either key flips the mode, so pressing a second one turns it off again, and the plain
        // change or delete that follows is refused for a billed advance.
        switch_override_mode(!override_mode_);
        // The key is a reference to the shell's own pressed key, so the shell goes on with the
        // replacement.
        key = key == keys::alt_f2 ? keys::f2 : keys::f3;
    }

    void switch_override_mode(bool on) {
        override_mode_ = on;
        show_toggle_indicator(screen_, override_mode_);
    }

    // Undoes what a search or the last record left behind: the serial number goes back to display,
    // since abentry_search_setup() opens it for typing, and a speculative job no longer counts.
    void start_record() {
        form_[serial_field].field_type = FieldType::display;
        keys_.speculative_job = false;
    }

    HookStatus abentry_after_field(int field) {
        // The rules run first because the lookup among them may raise speculative_job. Once
        // raised, the flag refuses every field whatever its own result, until start_record()
        // clears it.
        const bool acceptable = abentry_field_rules(field);
        if (!keys_.speculative_job) return accept_if(acceptable);
        return refuse_with(speculative_refusal);
    }

    bool abentry_field_rules(int field) {
        switch (field) {
            case description_field: shorthand_.abentry_description_preview(advance_.description); return true;
            // A future date is pointed out but accepted.
            case year_field: note_future_date(); return true;
            case applied_field: return check_applied_amount();
            default: return keys_.abentry_after_paint_field(field);
        }
    }

    void note_future_date() {
        const bool future = record_.key_date > shell_.station.today.yymmdd();
        // Padding to 16 lets the empty text wipe out an earlier note, which is 15 characters long.
        screen_.print_normal(form_[year_field].row, name_column + 4, padded(future ? "**Future date**" : "", 16));
    }

    bool check_applied_amount() {
        // Cleared before the test, so the message goes away as soon as the amount is put right.
        screen_.clear_row(amount_message_row);
        const double applied = advance_.applied_amount.number();
        // Zero is let through by itself because an advance may be negative: with an advance of
        // -50.00 and nothing applied, 0 <= -50 would fail. Applying exactly the whole advance is
        // allowed.
        if (applied == 0 || applied <= advance_.advance_amount.number()) return true;
        screen_.color_message();
        screen_.print_at(amount_message_row, 1, "Amount can't be larger than " + advance_.advance_amount.text());
        return false;
    }

    HookStatus refuse_with(const RowMessage& message) {
        show_row_message(screen_, message);
        return HookStatus::refuse;
    }

    HookStatus abentry_before_insert() {
        abentry_clear_lookup_texts();
        // The serial number is drawn when the record is about to be stored, so a form given up
        // halfway uses none.
        record_.serial_number.set(charge_next_serial(files_, SerialRule::as_stored));
        record_.record_type.set(RecordType::advance_billing);
        record_.charge_class.set(ChargeClass::ordinary);
        complete_record();
        return HookStatus::go_on;
    }

    // Shared by insert and update, so the account follows the category last looked up and is not
    // typed.
    void complete_record() {
        advance_.gl_account.set(keys_.category_gl_account);
        screen_.clear_row(19);
        screen_.clear_row(20);
    }

    HookStatus abentry_search_setup() {
        // Lets the operator search by serial number. start_record() takes it back before a record
        // is added or changed.
        form_[serial_field].field_type = FieldType::number;
        category_.make_criterion();
        return HookStatus::go_on;
    }

    HookStatus abentry_search_filter() {
        // Comes first, so that passing over a record of another type neither wipes the screen nor
        // ends the override mode.
        if (!file_.is_own_type()) return HookStatus::refuse;
        abentry_clear_lookup_texts();
        switch_override_mode(false);
        return HookStatus::go_on;
    }

    HookStatus abentry_before_change() {
        // A search may have left the serial number open for typing, and it must be closed before
        // the change begins.
        start_record();
        return guard_billed("Advance billing records can't be changed. Press <Esc>.");
    }

    // Refuses a billed advance outside the override mode, and keeps any other for the audit log.
    HookStatus guard_billed(std::string_view refusal) {
        // Runs before the operator types, so it judges the stored value: an advance marked "N" may
        // still be changed to "Y" here.
        if (advance_.billed_yet == "Y" && !override_mode_) {
            return refuse_with({.text = refusal, .beep = false, .centred = false});
        }
        file_.charge_save_old_values();
        return HookStatus::go_on;
    }

    HookStatus abentry_before_update() {
        complete_record();
        // The preview can run on to row 21, below the two rows that complete_record() clears.
        shorthand_.clear_description_preview();
        // One override covers one change, and the next billed advance is locked again.
        switch_override_mode(false);
        return HookStatus::go_on;
    }

    void abentry_clear_lookup_texts() {
        keys_.clear_names();
        // Starts two columns before the future-date note, and so removes it as well.
        screen_.clear_row(form_[year_field].row, name_column + 2, screen_columns);
        screen_.clear_row(amount_message_row);
        shorthand_.clear_description_preview();
    }

    void abentry_help_context(int field, HelpContext& context) {
        keys_.list_codes(field, context);
        if (field == description_field) context.lookup_file = &files_.jcshand_io;
    }

    // The const does not protect the record: set() is called on fields through it, and what it
    // writes is what gets stored. This member must stay above advance_, which is bound to a part
    // of it.
    const JobMasterRecord& record_ = files_.jcmaster;
    const AdvanceBillingRecord& advance_ = record_.advance;
    WayBack way_back_{shell_};
    ChargeFile file_{shell_, RecordType::advance_billing};
    KeyLookups keys_{shell_, key_style};
    FixedCategory category_{shell_};
    Shorthand shorthand_{shell_};
    bool override_mode_ = false;  // billed advances may be changed and deleted
};

}  // namespace
}  // namespace jc::abentry

jc::Ending jc::run_abentry(Platform& platform) {
    // Declared before the program, which holds a reference to it and must be destroyed first.
    Shell shell(platform);
    abentry::AbEntry program(shell);
    return shell.run(abentry::abentry_form(shell.station.files.jcmaster), program.hooks());
}
