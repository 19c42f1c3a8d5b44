/*
 * Looks up the codes typed in the form and shows the name, or why a code is refused, beside the
 * employee or on the note rows. The look-ups return whether the code may stand, and leave the
 * record they read in the shared files, where a later one replaces it. The category bounds and the
 * shorthand delimiter come from load_settings, which has to run before categories are judged or
 * texts previewed.
 */
#include "programs/tsdaily/lookups.h"

#include "charges/charge_rules.h"
#include "programs/tsdaily/notes.h"

namespace jc::tsdaily {
namespace {

constexpr JobStatusTexts job_status_texts{"YC", "*** Job CLOSED ***", "*** Job INACTIVE ***"};
constexpr std::size_t client_name_beside_job = 27;
constexpr std::size_t preview_lines = 3;
constexpr std::size_t preview_width = 50;

std::string code_and_name(std::string_view code, std::string_view name) {
    return std::string(code).append(" ").append(name);
}

}  // namespace

void Lookups::load_settings() {
    shorthand_.load_shorthand_delimiter();
    time_category_from_ = files_.jccontrl.time_category_from.text();
    time_category_to_ = files_.jccontrl.time_category_to.text();
}

bool Lookups::look_up_employee() {
    const FieldSpec& field = form_[employee_field];
    const Field name = files_.employee.employee_name;
    // Blanked first because a blank code is not searched for: the name of the employee read before
    // would otherwise be printed again.
    name.blank();
    const bool found = !field.value.is_blank() && files_.find_employee(field.value);
    screen_.print_normal(field.row, lookup_column, name);
    return found;
}

bool Lookups::look_up_client(const GridLine& line) {
    const bool found = files_.find_client(line.client_code);
    show_note(screen_, code_and_name(line.client_code, files_.client.client_name));
    return found;
}

bool Lookups::look_up_job(const GridLine& line) {
    const bool chargeable = files_.find_job(line.client_code, line.job_number) && tsdaily_job_status();
    // The client found last may be another line's, so it is read again before its name goes beside
    // the job.
    files_.find_client(line.client_code);
    const std::string_view client_name = files_.client.client_name.view().substr(0, client_name_beside_job);
    show_note(screen_, code_and_name(line.client_code, client_name) + "  " +
                           code_and_name(line.job_number, files_.job.job_description));
    return chargeable;
}

bool Lookups::tsdaily_job_status() {
    // Final billing by itself only warns, and waits for a key; whether the job may be charged is
    // decided by the check below.
    if (files_.job.job_status == JobStatus::final_billing) {
        clear_notes(screen_);
        warn_of_final_billing(screen_, {.row = note_row, .highlighted = false}, true);
    }
    return check_job_status(files_.job, job_status_texts);
}

bool Lookups::look_up_category(const GridLine& line) {
    const Field code = line.billing_category;
    const bool found = files_.find_category(code);
    // Both bounds count as time categories. A code on file but outside them, such as 210, gets the
    // refusal as its note; for one not on file the name field supplies the text.
    const bool for_time = code >= time_category_from_ && code <= time_category_to_;
    show_note(screen_,
              code_and_name(code, found && !for_time ? "NOT a time category !" : files_.billcat.category_name.view()));
    return found && for_time;
}

bool Lookups::look_up_report_category(const GridLine& line) {
    if (line.report_category.is_blank()) {
        clear_notes(screen_);
        return true;
    }
    const bool found = files_.find_report_category(line.report_category);
    show_note(screen_, code_and_name(files_.wtcat.report_category_code, files_.wtcat.report_category_name));
    // A blank report category passes, but a reserved one is refused even when found, as 4 is,
    // under the note "004 Quote billing".
    return found && !is_reserved_report_category(line.report_category);
}

bool Lookups::look_up_reason(const GridLine& line) {
    if (line.cancel_reason.is_blank()) return true;
    if (!files_.find_shorthand(line.cancel_reason)) return false;
    // The delimiter marks a code for expansion, so it goes before the bare reason; without one the
    // reason is still checked but not previewed.
    if (!shorthand_.delimiter().empty()) tsdaily_show_preview(shorthand_.delimiter() + line.cancel_reason.text());
    return true;
}

void Lookups::preview_description(const GridLine& line) {
    if (line.full_description.is_blank()) return;
    if (shorthand_.delimiter().empty()) {
        show_note(screen_, line.full_description);
    } else {
        tsdaily_show_preview(line.full_description);
    }
}

void Lookups::tsdaily_show_preview(std::string_view text) {
    clear_notes(screen_);
    shorthand_.show_preview_lines({note_row, 1}, shorthand_.expand_shorthand(text, preview_lines, preview_width));
}

void Lookups::tsdaily_help_context(int field, HelpContext& context) {
    const Column column = grid_column(field);
    const int topic = static_cast<int>(column);
    switch (column) {
        case Column::client: context = {topic, &files_.client_io}; break;
        case Column::job:
            context = {topic, &files_.job_io, grid_.tsdaily_line_of_field(field).cells.client_code.text()};
            break;
        case Column::category: context = {topic, &files_.billcat_io, "", time_category_from_, time_category_to_}; break;
        case Column::description:
            // Only the top row offers the shorthand list; on the others the context stays as the
            // caller passed it.
            if (grid_.tsdaily_line_of_field(field).index == 0) context.lookup_file = &files_.jcshand_io;
            break;
        case Column::reason: context = {topic, &files_.jcshand_io}; break;
        case Column::report_category: context = {topic, &files_.wtcat_io}; break;
        default:
            if (field == employee_field) context.lookup_file = &files_.employee_io;
    }
}

}  // namespace jc::tsdaily
