/*
 * Enters, finds, changes and deletes retainers in JCMASTER through hooks that the shell calls
 * while it runs the form. The form and the hooks share one JCMASTER buffer, seen here as record_.
 * Adding and changing begin with start_record; the field checks follow, and just before the write
 * the hooks fill in what the operator does not type, such as the serial number and gl_account. The
 * proposed billing category comes from the control record, and the program refuses to go on if it
 * is not in BILLCAT.
 */
#include "programs/rtentry/rtentry.h"

#include "charges/fixed_category.h"
#include "charges/key_lookups.h"
#include "charges/saving.h"
#include "charges/shorthand.h"
#include "programs/rtentry/billing_span.h"
#include "programs/rtentry/form.h"

namespace jc::rtentry {
namespace {

constexpr int span_message_column = 44;

constexpr RowMessage speculative_refusal{
    .text = "Can't have Retainers on speculative jobs. Press ESC.",
    .beep = false,
    .highlighted = false,
};

constexpr KeyLookupStyle key_style{
    .name_column = 41,
    .blank_to_column = screen_columns,
    .job_texts = {"C", "*** Job CLOSED ***", "*** Job INACTIVE ***", true, JobStatusTexts::Held::by_inactive_flag},
};

class RtEntry : ShellUser {
public:
    explicit RtEntry(Shell& shell) : ShellUser(shell) {}

    // The lambdas capture `this`, so the object must outlive the run that uses them. Adding and
    // changing share the same field check.
    Hooks hooks() {
        return {
            .program_setup = [this] { return rtentry_setup(); },
            .open_files = [this] { return rtentry_open_files(); },
            .close_files = [this] { rtentry_close_files(); },
            .event_hook = [this](HookEvent) { return rtentry_event_hook(); },
            .after_field_add = [this](int field) { return rtentry_after_field(field); },
            .before_insert = [this] { return rtentry_before_insert(); },
            .search_setup = [this] { return rtentry_search_setup(); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter = [this] { return rtentry_search_filter(); },
            .before_change = [this] { return rtentry_before_change(); },
            .after_field_change = [this](int field) { return rtentry_after_field(field); },
            .before_update = [this] { return rtentry_before_update(); },
            .before_delete = [this] { return file_.rtentry_before_delete(); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return file_.charge_main_file_op(op); },
            .error_hook = [this] { way_back_.tsjob_error_hook(); },
            .help_context = [this](int field, HelpContext& context) { keys_.list_codes(field, context); },
            .after_paint_field = [this](int field) { keys_.abentry_after_paint_field(field); },
        };
    }

private:
    HookStatus rtentry_setup() {
        name_program("RTENTRY");
        way_back_.keep_title();
        return HookStatus::go_on;
    }

    HookStatus rtentry_open_files() {
        widen_handle_table(files_);
        files_.jcmaster_io(KeyedFileOp::open);
        return rtentry_open_lookup_files();
    }

    HookStatus rtentry_open_lookup_files() {
        // Comes first because the retainer category is read from this record. BILLCAT is opened
        // next, ahead of the other files, so that the category can be adopted or refused.
        if (!open_control_record(files_)) throw Error(ErrorNumber::record_missing, "JCCONTRL has no control record.");
        files_.billcat_io(KeyedFileOp::open);
        if (!category_.adopt(files_.jccontrl.retainer_category)) {
            screen_.beep();
            screen_.clear_and_show_message("Can't continue.  Retainer billing category not in file.  Press any key.");
            // Without this, a key typed ahead would dismiss the message before it is read.
            screen_.flush_keyboard();
            screen_.wait_any_key();
            screen_.clear_message_rows();
            return HookStatus::refuse;
        }
        DataFiles::apply(KeyedFileOp::open, {files_.client_io, files_.job_io, files_.jcshand_io});
        files_.open_station_log();
        shorthand_.load_shorthand_delimiter();
        return HookStatus::go_on;
    }

    void rtentry_close_files() {
        close_charge_files(files_);
        files_.jcshand_io(KeyedFileOp::close);
        // Comes last, after the files are closed, just as the table was widened before the first
        // one was opened.
        files_.handle_table.extend_handle_table(0);
    }

    HookStatus rtentry_event_hook() {
        start_record();
        category_.propose(description_field);
        return HookStatus::go_on;
    }

    // Undoes rtentry_search_setup, which opens the serial number for typing. It also clears the
    // speculative flag; until then rtentry_after_field refuses each field it is called for.
    void start_record() {
        form_[serial_field].field_type = FieldType::display;
        keys_.speculative_job = false;
    }

    HookStatus rtentry_after_field(int field) {
        // The dispatch runs first because the key checks made there can discover a speculative
        // job. That refusal then overrides the field's own result.
        const bool acceptable = rtentry_field_dispatch(field);
        if (!keys_.speculative_job) return accept_if(acceptable);
        show_row_message(screen_, speculative_refusal);
        return HookStatus::refuse;
    }

    bool rtentry_field_dispatch(int field) {
        if (field == description_field) shorthand_.abentry_description_preview(record_.retainer.description);
        // The last year completes the billing period, so the span is judged there and nowhere
        // earlier.
        return field == last_year_field ? billing_span_check() : keys_.abentry_after_paint_field(field);
    }

    bool billing_span_check() {
        const std::string_view objection = objection_to_span(record_.retainer);
        // The longest objection has 29 characters. Padding to that width lets a shorter or empty
        // one wipe out what stood there before.
        screen_.print_normal(form_[last_year_field].row, span_message_column, padded(objection, 29));
        return objection.empty();
    }

    HookStatus rtentry_before_insert() {
        clear_lookup_texts();
        // The number is drawn only when the record is about to be stored, so an abandoned entry
        // does not use one up.
        record_.serial_number.set(charge_next_serial(files_, SerialRule::as_stored));
        record_.record_type.set(RecordType::retainer);
        record_.retainer.gl_account.set(keys_.category_gl_account);
        // The job is marked before the retainer itself is written; the text tells the operator
        // what remains if that write then fails.
        file_.mark_job(files_.job.retainer_billing,
                       "The retainer was not stored, but its job is marked as a retainer job all the same.");
        return HookStatus::go_on;
    }

    HookStatus rtentry_search_setup() {
        // In a search the operator may look for a serial number, which is display-only while
        // adding or changing.
        form_[serial_field].field_type = FieldType::number;
        category_.make_criterion();
        return HookStatus::go_on;
    }

    HookStatus rtentry_search_filter() {
        // JCMASTER also holds records of other types, which this program must pass over.
        if (!file_.is_own_type()) return HookStatus::refuse;
        clear_lookup_texts();
        return HookStatus::go_on;
    }

    HookStatus rtentry_before_change() {
        start_record();
        file_.charge_save_old_values();
        return HookStatus::go_on;
    }

    HookStatus rtentry_before_update() {
        // Browsing can reach a retainer of another category, so the account is set again from the
        // category now on the form.
        record_.retainer.gl_account.set(keys_.category_gl_account);
        return HookStatus::go_on;
    }

    void clear_lookup_texts() {
        keys_.clear_names();
        screen_.clear_row(form_[last_year_field].row, span_message_column, screen_columns);
        shorthand_.clear_description_preview();
    }

    // The const reference does not protect the data: set() on a field still writes into the shared
    // buffer.
    const JobMasterRecord& record_ = files_.jcmaster;
    WayBack way_back_{shell_};
    ChargeFile file_{shell_, RecordType::retainer};
    KeyLookups keys_{shell_, key_style};
    FixedCategory category_{shell_};
    Shorthand shorthand_{shell_};
};

}  // namespace
}  // namespace jc::rtentry

jc::Ending jc::run_rtentry(Platform& platform) {
    // Declared before the program, which refers to it, and therefore destroyed after it.
    Shell shell(platform);
    rtentry::RtEntry program(shell);
    return shell.run(rtentry::rtentry_form(shell.station.files.jcmaster), program.hooks());
}
