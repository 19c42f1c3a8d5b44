/*
 * Shows what the codes of an expense stand for, beside the fields they are typed in, and tells
 * whether a code is on file. A painted field is looked up by its number, and fields not handled
 * here pass on to the shared key look-ups. The same class opens the window that spells out
 * shorthand in the description and picks the file whose codes the help lists. start_record must
 * run between records, because the window and the speculative-job flag keep their state.
 */
#include "programs/mxentry/lookups.h"

#include "charges/letter_names.h"
#include "programs/mxentry/form.h"

namespace jc::mxentry {
namespace {

constexpr KeyLookupStyle key_style{
    .name_column = lookup_column,
    .blank_to_column = lookup_column + 34,
    .client_name_width = 25,
    .job_texts = {"C", "***JOB CLOSED***", "***JOB NOT ACTIVE ***", true},
    .final_billing = {.row = rule_message_row, .highlighted = false},
};

constexpr LetterName source_titles[] = {
    {'M', "Miscellaneous"},
    {'P', "Purchase Order"},
    {'V', "Vendor Invoice"},
    {'Q', "Quote billing"},
};

// D can be shown but not typed, since the form's allowed values leave it out. It appears when a
// billed record is painted.
constexpr LetterName status_names[] = {
    {'B', "Bill"}, {'H', "Hold"}, {'C', "Cancel"}, {'A', "Apply to Quote"}, {'O', "Open"}, {'D', "**Billed**"},
};

// Enough for any of these names to cover the one shown before it.
constexpr std::size_t letter_name_width = 16;

}  // namespace

Lookups::Lookups(Shell& shell, BilledCharges& billed)
    : ShellUser(shell), keys(shell, key_style), shorthand(shell), billed_(billed), description_window_(shell) {}

// The paint hook in MxEntry drops the result, so a bad code met while painting shows its text and
// refuses nothing. Source, status and reason return true whatever they hold.
bool Lookups::mxentry_after_paint_field(int field) {
    const Field value = form_.field_value(field);
    if (field == client_field) billed_.show_mark();
    switch (field) {
        case source_field: keys.show_name(field, padded(name_of(value, source_titles), letter_name_width)); return true;
        case employee_field: return keys.look_up_name(field, &DataFiles::find_employee, files_.employee.employee_name);
        case vendor_field: return show_vendor_name();
        case status_field: keys.show_name(field, padded(name_of(value, status_names), letter_name_width)); return true;
        case reason_field: shorthand.charge_reason_text({form_[field].row, lookup_column}, value); return true;
        case report_category_field: return keys.look_up_report_category(field);
        default: return keys.abentry_after_paint_field(field);
    }
}

// Without the vendor file any code passes, and the short circuit keeps the look-up from being
// tried.
bool Lookups::show_vendor_name() {
    return common_.vendor_file_installed == 0 ||
           keys.look_up_name(vendor_field, &DataFiles::find_vendor, files_.vnvendor.vendor_name);
}

void Lookups::mxentry_clear_lookup_texts() {
    constexpr int before_time_stamp = 74;
    // The client's row also holds the time stamp, so clearing stops there at column 74.
    screen_.clear_row(form_[client_field].row, lookup_column, before_time_stamp);
    for (int field = job_field; field <= serial_field; ++field) screen_.clear_row(form_[field].row, lookup_column);
    screen_.clear_row(rule_message_row);
}

void Lookups::mxentry_help_context(int field, HelpContext& context) {
    // The shared list goes first, because the cases below overwrite what it has set.
    keys.list_codes(field, context);
    switch (field) {
        case employee_field: context.lookup_file = &files_.employee_io; break;
        case vendor_field: context.lookup_file = &files_.vnvendor_io; break;
        case report_category_field: context.lookup_file = &files_.wtcat_io; break;
        // Both fields take shorthand codes, so the whole context is replaced and the reason shares
        // the description's help topic.
        case description_field:
        case reason_field: context = {.help_topic = description_field, .lookup_file = &files_.jcshand_io}; break;
        default: break;
    }
}

void Lookups::mxentry_description_window() {
    const Field description = form_.field_value(description_field);
    if (!shorthand.has_code(description)) return;
    const Expansion expansion =
        shorthand.expand_shorthand(description, DescriptionWindow::line_count, DescriptionWindow::line_width);
    // "For /lu" opens with "For lunch with client". With an unknown code such as "/zz" nothing is
    // replaced, and the window opens empty.
    description_window_.open(po_field, expansion.replaced ? expansion.lines : std::vector<std::string>());
}

void Lookups::mxentry_close_description_window() {
    // The window lies over the rows from the order number down. They are repainted only if there
    // was a window to close.
    if (description_window_.close()) form_.paint_fields(amount_field, serial_field);
}

void Lookups::start_record() {
    description_window_.forget();
    // Left set, the flag of the last record's speculative job would carry over into this one.
    keys.speculative_job = false;
}

}  // namespace jc::mxentry
