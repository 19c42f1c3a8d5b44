/*
 * Shows what belongs to a field once it has been painted: the name behind a code, a translated
 * reason, or the decoded description in a window over the lower right of the form. Client, job,
 * category and other plain codes go on to KeyLookups; the fields special to this form are handled
 * here. The report category, the reason and the decoding note share rule_message_row, so the last
 * one written is what the operator sees. Call start_record between records, since the window and
 * the speculative mark outlive a single field.
 */
#include "programs/opentry/lookups.h"

#include "charges/letter_names.h"
#include "programs/opentry/form.h"

namespace jc::opentry {
namespace {

// Names are blanked from column 38 up to 69, which spares the date and time at the right end of
// the client and job rows.
constexpr KeyLookupStyle key_style{
    .name_column = lookup_column,
    .blank_to_column = lookup_column + 31,
    .job_texts = {"YC", "*** Job CLOSED ***", "*** Job INACTIVE ***"},
    .final_billing = {.row = 22, .highlighted = false},
};

// Each title is sixteen characters long, so it covers whichever one stood there before.
constexpr LetterName source_titles[] = {
    {'P', "Purchase Orders "},
    {'V', "Vendor Invoices "},
    {'Q', "Quote billing   "},
};

// Names more letters than the form lists as allowed, because stored records are painted too, for
// instance billed ones with a D.
constexpr LetterName status_names[] = {
    {'B', "Bill"},        {'H', "Hold"},       {'C', "Cancel"},         {'O', "Open P.O."},
    {'N', "Non-billing"}, {'D', "**Billed**"}, {'A', "Apply to Quote"},
};
constexpr int status_name_column = 29;
// The length of the longest name, "Apply to Quote". From column 29 it ends at 42, short of the
// label that begins at 45.
constexpr std::size_t status_name_width = 14;

constexpr std::size_t popup_lines = 5;
constexpr std::size_t popup_width = 34;
// The three extra columns are the two borders and one for the overflow mark: text fills 42 to 75,
// the mark stands at 76 and the border at 77.
constexpr Frame popup_frame{.top = 16, .left = 41, .width = popup_width + 3, .height = popup_lines + 2};

}  // namespace

Lookups::Lookups(Shell& shell, BilledCharges& billed)
    : ShellUser(shell), keys(shell, key_style), shorthand(shell), billed_(billed), popup_(shell) {}

bool Lookups::opentry_after_paint_field(int field) {
    const Field value = form_.field_value(field);
    // The client field still goes on to the default branch below for its name.
    if (field == client_field) billed_.show_mark();
    switch (field) {
        case source_field: keys.show_name(field, name_of(value, source_titles)); return true;
        case status_field:
            screen_.print_normal(form_[field].row, status_name_column,
                                 padded(name_of(value, status_names), status_name_width));
            return true;
        case net_category_field:
        case markup_category_field: return show_report_category(value);
        default: return keys.abentry_after_paint_field(field);
    }
}

// There is no room beside these fields, so the name goes below the form.
bool Lookups::show_report_category(Field code) {
    // Without professional reporting a code passes unread, so the report category file is not
    // needed.
    if (common_.prof_reporting_installed == 0) return true;
    screen_.clear_row(rule_message_row);
    if (code.is_blank()) return true;
    const bool found = files_.find_report_category(code);
    // Printed for an unknown code as well; the tests expect "999 *** Not in file ***" from this
    // line.
    screen_.print_normal(rule_message_row, 1, code.text() + " " + files_.wtcat.report_category_name.text());
    return found;
}

bool Lookups::show_reason() {
    const Field reason = form_.field_value(reason_field);
    screen_.clear_row(rule_message_row);
    if (reason.is_blank()) return true;
    if (!files_.find_shorthand(reason)) {
        screen_.color_message();
        screen_.print_at(rule_message_row, 1, "Invalid code !");
        screen_.color_normal();
        return false;
    }
    // A reason is stored without the delimiter, which is put in front to make it a shorthand code:
    // with "/" as delimiter, DU is expanded as "/DU" and gives "duplicate entry".
    const Expansion translation = decode(shorthand.delimiter() + reason.text(), 1, last_text_column);
    if (!translation.lines.empty()) screen_.print_normal(rule_message_row, 1, translation.lines.front());
    return true;
}

// Leaves the message row blank, so a caller prints its result there after this call and not
// before.
Expansion Lookups::decode(std::string_view text, std::size_t lines, std::size_t width) {
    screen_.print_normal(rule_message_row, 1, padded("Decoding...", last_text_column));
    if (shorthand.has_code(text)) screen_.show();  // only codes take a trip to the file
    Expansion expansion = shorthand.expand_shorthand(text, lines, width);
    screen_.clear_row(rule_message_row);
    return expansion;
}

void Lookups::opentry_clear_lookup_texts() {
    keys.clear_names(key_style.blank_to_column);
    screen_.clear_row(form_[year_field].row, date_note_column);
    screen_.clear_row(form_[period_year_field].row, lookup_column);
}

void Lookups::opentry_help_context(int field, HelpContext& context) {
    keys.list_codes(field, context);
    if (field == vendor_field) context.lookup_file = &files_.vnvendor_io;
    if (field == net_category_field || field == markup_category_field) context.lookup_file = &files_.wtcat_io;
    if (field == reason_field) context.lookup_file = &files_.jcshand_io;
}

void Lookups::description_popup() {
    const Field description = form_.field_value(description_field);
    if (shorthand.delimiter().empty() || description.is_blank()) return;
    const Expansion expansion = decode(description, popup_lines, popup_width);
    // Text without a known code, such as "No /zz", opens no window.
    if (!expansion.replaced) return;
    popup_.open(popup_frame);
    // Unused lines are printed as blanks. A "+" after the fifth line tells that the text goes on.
    for (std::size_t i = 0; i < popup_lines; ++i) {
        screen_.print_normal(popup_frame.top + 1 + static_cast<int>(i), popup_frame.left + 1,
                             padded(i < expansion.lines.size() ? expansion.lines[i] : "", popup_width));
        screen_.print(expansion.overflowed && i + 1 == popup_lines ? "+" : " ");
    }
}

void Lookups::close_description_popup() {
    // The window covered rows 16 to 22, so the fields from the net on are painted again, but only
    // if it was open.
    if (popup_.close()) form_.paint_fields(net_field, form_.field_count());
}

void Lookups::start_record() {
    // The window is dropped, not closed, so no repaint of the old record's fields is set off.
    popup_.forget();
    keys.speculative_job = false;
}

}  // namespace jc::opentry
