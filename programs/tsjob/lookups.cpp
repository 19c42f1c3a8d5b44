/*
 * Checks entered codes against their files and shows the matching names and notes to the right of
 * the fields. A false result tells the field rules to refuse the field; fields with nothing to
 * check return true. Looking up a job, category or employee also leaves its record in the shared
 * file buffers, from which later pricing and defaults are taken. The description window covers
 * part of the form, so closing it repaints the fields. start_record clears what must not pass from
 * one record to the next.
 */
#include "programs/tsjob/lookups.h"

#include "charges/letter_names.h"
#include "programs/tsjob/form.h"

namespace jc::tsjob {
namespace {

// Blanking ends at column 69, short of the time stamp at the right end of the client row.
constexpr KeyLookupStyle key_style{
    .name_column = lookup_column,
    .blank_to_column = lookup_column + 34,
    .client_name_width = 25,
    .job_texts = {"C", "***JOB CLOSED***", "***JOB NOT ACTIVE ***", true},
    .final_billing = {21, "***WARNING: Job has been set for final billing. "},
};

// The texts share one width, so a short name fully covers a longer one shown before. D can be
// displayed, but it is not among the letters the form accepts.
constexpr LetterName status_name_table[] = {
    {'B', "Bill          "}, {'N', "Don't bill    "}, {'H', "Hold          "},
    {'C', "Cancel        "}, {'A', "Apply to Quote"}, {'D', "**Billed**    "},
};

constexpr LetterName source_name_table[] = {{'T', "Time Sheets     "}, {'Q', "Quote billing   "}};

constexpr LetterName billing_type_texts[] = {{'Y', "Retainer billing "}, {'N', "Normal billing   "}};

constexpr LetterName rate_method_texts[] = {
    {'1', " Charge by employee  rate 1"}, {'2', " Charge by employee  rate 2"}, {'3', " Charge by employee  rate 3"},
    {'B', " Charge by BCAT rate 1     "}, {'C', " Charge by BCAT rate 2     "}, {'D', " Charge by BCAT rate 3     "},
    {'F', " Charge by fixed Rate      "}, {'X', " Charge by combination     "},
};

}  // namespace

Lookups::Lookups(Shell& shell, BilledCharges& billed)
    : ShellUser(shell), keys(shell, key_style), shorthand(shell), billed_(billed), description_window_(shell) {}

// A letter or reason code is only given its text here, so an unknown reason still passes.
bool Lookups::charge_after_paint_field(int field) {
    const Field value = form_.field_value(field);
    switch (field) {
        case client_field: billed_.show_mark(); return keys.abentry_after_paint_field(field);
        case category_field: return keys.abentry_after_paint_field(field);
        case job_field: {
            const bool chargeable = keys.abentry_after_paint_field(field);
            // The terms are shown even for a job that may not be charged, but not for a blank one.
            if (!value.is_blank()) show_job_terms();
            return chargeable;
        }
        case employee_field: return keys.look_up_name(field, &DataFiles::find_employee, files_.employee.employee_name);
        case report_category_field: return keys.look_up_report_category(field);
        case source_field: keys.show_name(field, name_of(value, source_name_table)); return true;
        case status_field: keys.show_name(field, name_of(value, status_name_table)); return true;
        case reason_field: shorthand.charge_reason_text({form_[field].row, lookup_column}, value); return true;
        default: return true;
    }
}

// How the job is billed and priced, on the row below the source.
void Lookups::show_job_terms() {
    // Seventeen columns from 35 bring the second text to column 52, where its leading space
    // separates the two. Padding also wipes the terms of the previous job when a code has no text.
    const JobRecord& job = files_.job;
    screen_.print_normal(form_[source_field].row + 1, lookup_column,
                         padded(name_of(job.retainer_billing, billing_type_texts), 17));
    screen_.print(padded(name_of(job.rate_method, rate_method_texts), 27));
}

void Lookups::charge_clear_lookup_texts() {
    constexpr int before_time_stamp = 73;
    for (int field = client_field; field <= amount_field; ++field) {
        // The description itself runs past the look-up column, so clearing here would erase what
        // was typed.
        if (field == description_field) continue;
        screen_.clear_row(form_[field].row, lookup_column,
                          field == client_field ? before_time_stamp : last_text_column);
    }
    screen_.clear_row(form_[source_field].row + 1, lookup_column);
    screen_.clear_row(rule_message_row);
}

void Lookups::charge_help_context(int field, HelpContext& context) {
    keys.list_codes(field, context);
    if (field == employee_field) context.lookup_file = &files_.employee_io;
    if (field == report_category_field) context.lookup_file = &files_.wtcat_io;
    // Reasons are kept in the same shorthand file as descriptions, so both fields share its list
    // and one help topic.
    if (field == description_field || field == reason_field) {
        context.lookup_file = &files_.jcshand_io;
        context.help_topic = description_field;
    }
}

void Lookups::charge_description_window() {
    const Field description = form_.field_value(description_field);
    if (!shorthand.has_code(description)) return;
    auto lines =
        shorthand.expand_shorthand(description, DescriptionWindow::line_count, DescriptionWindow::line_width).lines;
    // An expansion that merely begins with the description as typed adds nothing, so the window is
    // opened without lines.
    if (!lines.empty() && trim_right(lines.front()) == trim_right(description)) lines.clear();
    description_window_.open(rate_field, lines);
}

void Lookups::charge_close_description_window() {
    if (!description_window_.close()) return;
    // The flag is up only while the fields are redrawn, and has to come down again before the next
    // real entry.
    keys.repainting = true;
    form_.paint_fields(client_field, serial_field);
    keys.repainting = false;
}

void Lookups::start_record() {
    description_window_.forget();
    // Once a speculative job has been entered, the flag holds for the whole record, even if the
    // job is changed. This is where it is dropped.
    keys.speculative_job = false;
}

}  // namespace jc::tsjob
