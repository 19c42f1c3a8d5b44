/*
 * Keeps the billing history records in JCMASTER through hooks that the shell calls during adds,
 * changes, searches and deletes. Each pass starts by setting which fields may be typed; the
 * category then decides whether the hours stay open. Before a record is stored, a check for
 * duplicates has to succeed, and the fixed fields are filled in. The shared JCMASTER buffer holds
 * the record on the screen, while the charge file object keeps the old values of a change.
 */
#include "programs/bhentry/bhentry.h"

#include <algorithm>
#include <utility>

#include "charges/key_lookups.h"
#include "charges/saving.h"
#include "charges/sole_record.h"
#include "programs/bhentry/form.h"

namespace jc::bhentry {
namespace {

constexpr int before_time_stamp = 73;  // which shares the client's row
constexpr int adjustment_row = 22;

constexpr KeyLookupStyle key_style{
    .name_column = 42,
    .blank_to_column = before_time_stamp,
    .client_name_width = 25,
    .job_name_width = 30,
    .job_texts = {"YC", "*** Job CLOSED ***", "*** Job INACTIVE ***", false, JobStatusTexts::Held::by_job_status},
};

class BhEntry : ShellUser {
public:
    explicit BhEntry(Shell& shell) : ShellUser(shell) {}

    // The hooks hold a pointer to this object, so it must live as long as the shell runs.
    Hooks hooks() {
        return {
            .program_setup = [this] { return bhentry_setup(); },
            .open_files = [this] { return bhentry_open_files(); },
            .close_files = [this] { bhentry_close_files(); },
            .event_hook = [this](HookEvent) { return start_pass(FieldType::display); },
            .after_field_add = [this](int field) { return bhentry_field_rules(field); },
            .before_insert = [this] { return bhentry_before_insert(); },
            .search_setup = [this] { return start_pass(FieldType::number); },
            .search_started = [this] { return file_.charge_search_started(); },
            .search_filter = [this] { return bhentry_search_filter(); },
            .before_change = [this] { return bhentry_before_change(); },
            .after_field_change = [this](int field) { return bhentry_field_rules(field); },
            .before_update = [this] { return bhentry_before_update(); },
            .before_delete = [this] { return file_.rtentry_before_delete(); },
            .restore_title = [this] { way_back_.tsjob_restore_title(); },
            .main_file_op = [this](KeyedFileOp op) { return sole_.main_file_op(op); },
            .error_hook = [this] { sole_.error_hook(way_back_); },
            .help_context = [this](int field, HelpContext& context) { keys_.list_codes(field, context); },
            .after_paint_field = [this](int field) { bhentry_after_paint_field(field); },
        };
    }

private:
    HookStatus bhentry_setup() {
        name_program("BHENTRY");
        // Must happen before anything replaces the title, since this is what the restoring hook
        // brings back.
        way_back_.keep_title();
        return HookStatus::go_on;
    }

    HookStatus bhentry_open_files() {
        // Done before the first file is opened, to make room for the handles. Closing goes the
        // other way round, with the files first and the table last.
        widen_handle_table(files_);
        DataFiles::apply(KeyedFileOp::open, {files_.jcmaster_io, files_.client_io, files_.job_io, files_.billcat_io});
        files_.open_station_log();
        // The range of outside-purchase categories comes from this record, so the program cannot
        // start without it.
        if (!open_control_record(files_)) throw Error(ErrorNumber::required_file, "JCCONTRL has no control record.");
        hours_off_from_ = whole_value(files_.jccontrl.purchase_category_from);
        hours_off_to_ = whole_value(files_.jccontrl.purchase_category_to);
        return HookStatus::go_on;
    }

    void bhentry_close_files() {
        close_charge_files(files_);
        files_.handle_table.extend_handle_table(0);
    }

    // Every add, change and search begins with the hours open; only a search may type the serial number.
    HookStatus start_pass(FieldType serial_type) {
        // The type is set anew for each pass, because a search leaves the serial number open and a
        // purchase leaves the hours closed.
        form_[serial_field].field_type = serial_type;
        for (const int field : hours_fields) form_[field].field_type = FieldType::number;
        return HookStatus::go_on;
    }

    HookStatus bhentry_field_rules(int field) {
        // A client, job or category that is refused ends the rules here, so the hours are never
        // set from a bad category.
        if (!keys_.abentry_after_paint_field(field)) return HookStatus::refuse;
        if (field == category_field) apply_hours_category_range();
        return HookStatus::go_on;
    }

    // Outside purchases have no hours. A category corrected to one with hours opens them again, blank in a new
    // history and as stored in a change.
    void apply_hours_category_range() {
        const int category = whole_value(record_.billing_category);
        // Both ends belong to the range: with 300 to 399, categories 300 and 399 are purchases and
        // 400 is not.
        const bool purchase = category >= hours_off_from_ && category <= hours_off_to_;
        // Taken from the saved old values, since the record's own hours may already have been
        // blanked by an earlier category.
        const BillingHistoryRecord& stored = file_.old_charge().history;
        const std::pair<int, Field> stored_hours[] = {
            {jtd_hours_field, stored.jtd_hours},
            {last_hours_field, stored.last_hours},
            {previous_hours_field, stored.previous_hours},
        };
        for (const auto& [field, hours] : stored_hours) {
            // Hours that are already open are left alone, so going from one category with hours to
            // another keeps what was typed.
            if (!purchase && form_[field].field_type != FieldType::display) continue;
            form_[field].field_type = purchase ? FieldType::display : FieldType::number;
            // A change from category 400 to 350 and back, with 300 to 399 as purchases, first
            // blanks the hours and then brings back the stored ones.
            form_.put(field, purchase || !changing() ? "" : hours.view());
        }
    }

    // False means that the history is not the only one of its kind; the operator has then been
    // told.
    bool history_duplicate_check() {
        return sole_.claim([this] { show_duplicate_message(screen_); });
    }

    // Shared by adds and changes, so a changed record gets the same fixed values as a new one.
    void fill_record() {
        record_.source_code.blank();
        record_.charge_class.set(ChargeClass::ordinary);
        record_.key_date.blank();

        // The previous billing date is optional, but half a date is none.
        const auto parts = {history_.previous_billing_year, history_.previous_billing_month,
                            history_.previous_billing_day};
        // A blank in any part clears all three: month 03 and year 24 without a day are stored as
        // no date. A full date is left as typed.
        if (std::none_of(parts.begin(), parts.end(), [](Field part) { return contains(part, ' '); })) return;
        for (const Field part : parts) part.blank();
    }

    HookStatus bhentry_before_insert() {
        // Comes before the serial number is drawn, so a refused duplicate does not use one up.
        if (!history_duplicate_check()) return HookStatus::refuse;
        bhentry_clear_lookup_texts();
        record_.serial_number.set(charge_next_serial(files_, SerialRule::as_stored));
        record_.record_type.set(RecordType::billing_history);
        fill_record();
        return HookStatus::go_on;
    }

    // Other kinds of charges share this file, so a candidate is passed over if it is not a billing
    // history or belongs to a quote.
    HookStatus bhentry_search_filter() {
        if (!file_.is_own_type() || record_.is_quote()) return HookStatus::refuse;
        bhentry_clear_lookup_texts();
        return HookStatus::go_on;
    }

    // The adjustments go with the history on the screen, whichever way it got there: a search, a step that came
    // back to it, or a delete that moved on to it.
    void bhentry_after_paint_field(int field) {
        keys_.abentry_after_paint_field(field);
        // Waits for the last field, so the line is printed once for each painting of the form, and
        // only while searching.
        if (field != form_.field_count() || !searching()) return;
        screen_.print_normal(adjustment_row, 3,
                             "Adjustmented  Amount " + history_.adjustment_amount.text() + "   Hours  " +
                                 history_.adjustment_hours.text());
    }

    HookStatus bhentry_before_change() {
        // The old values must be kept before the operator types, because the buffer is edited in
        // place and the hours may have to be restored from them.
        file_.charge_save_old_values();
        return start_pass(FieldType::display);
    }

    HookStatus bhentry_before_update() {
        // A change draws no new serial number and leaves the record type alone, since the record
        // has both already.
        if (!history_duplicate_check()) return HookStatus::refuse;
        fill_record();
        return HookStatus::go_on;
    }

    // Stops at column 73 so that the time stamp on the client's row is not wiped out with the
    // name.
    void bhentry_clear_lookup_texts() { keys_.clear_names(before_time_stamp); }

    const JobMasterRecord& record_ = files_.jcmaster;
    const BillingHistoryRecord& history_ = record_.history;
    WayBack way_back_{shell_};
    // Must stay above the next member, which is built from it; members are initialised in the
    // order of declaration.
    ChargeFile file_{shell_, RecordType::billing_history};
    SoleRecord sole_{shell_, file_};
    KeyLookups keys_{shell_, key_style};
    // The outside-purchase categories as they were at the start of the run.
    int hours_off_from_ = 0;
    // Both ends are read when the files are opened and are not read again during the run.
    int hours_off_to_ = 0;
};

}  // namespace
}  // namespace jc::bhentry

// The shell comes first because the program is built on it and has to be destroyed before it.
jc::Ending jc::run_bhentry(Platform& platform) {
    Shell shell(platform);
    bhentry::BhEntry program(shell);
    return shell.run(bhentry::bhentry_form(shell.station.files.jcmaster), program.hooks());
}
