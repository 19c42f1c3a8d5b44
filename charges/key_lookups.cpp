/*
 * Looks up the codes of a charge, shows their names beside them and reports whether each code is
 * accepted. A look-up fills a record buffer in files_, and the name is printed from that buffer
 * whether or not the code passed, so a refused job shows its reason where its name would stand.
 * The job look-up also leaves flags behind, of which speculative_job decides a quote rule in
 * ChargeRules.
 */
#include "charges/key_lookups.h"

namespace jc {

// The tests run in rising priority and a later reason replaces an earlier one: a job both closed
// and held is reported as held. The closed and inactive texts must not be empty, because an empty
// reason means that the job is accepted.
bool check_job_status(const JobRecord& job, const JobStatusTexts& texts) {
    using Held = JobStatusTexts::Held;
    std::string_view reason;
    if (contains(texts.closed_statuses, job.job_status.letter())) reason = texts.closed;
    if (job.job_status == JobStatus::inactive ||
        (texts.heeds_inactive_flag && job.inactive_flag == JobStatus::inactive)) {
        reason = texts.inactive;
    }
    if ((texts.held == Held::by_job_status && job.job_status == JobStatus::held) ||
        (texts.held == Held::by_inactive_flag && job.inactive_flag == JobStatus::held)) {
        reason = "*** Job is HELD ***";
    }
    // This overwrites the description in the record buffer, so the job must be read again before
    // its real description is used.
    if (!reason.empty()) job.job_description.set(reason);
    return reason.empty();
}

void warn_of_final_billing(Display& screen, const FinalBillingWarning& warning, bool entering) {
    screen.color_normal();
    if (warning.highlighted) screen.color_message();
    screen.show_message_row(warning.row, std::string(warning.text) + (entering ? "Press any key" : ""));
    screen.color_normal();
    if (!entering) return;
    screen.beep();
    screen.flush_keyboard();
    screen.wait_any_key();
}

bool KeyLookups::abentry_after_paint_field(int field) {
    // The tests below treat whatever is neither client nor job as the category, so fields numbered
    // above it must leave here.
    if (field > category_field) return true;
    const Field code = form_.field_value(field);
    // A blank code passes and takes the old name off the screen, but the flags and
    // category_gl_account keep their last values.
    if (code.is_blank()) {
        screen_.clear_row(form_[field].row, style_.name_column, style_.blank_to_column);
        return true;
    }
    if (field == job_field) return look_up_job();
    if (field == client_field) {
        const bool found = files_.find_client(code);
        show_name(field, files_.client.client_name.view().substr(0, style_.client_name_width));
        return found;
    }
    const bool found = files_.find_category(code);
    // Copied out of the buffer, so it outlasts a later look-up of another category.
    category_gl_account = files_.billcat.gl_account.text();
    show_name(field, files_.billcat.category_name);
    return found;
}

bool KeyLookups::look_up_job() {
    const JobRecord& job = files_.job;
    // The job is found by client and number together, so the client must be entered first. Its
    // status is tested only when it was found.
    const bool chargeable = files_.find_job(form_.field_value(client_field), form_.field_value(job_field)) &&
                            check_job_status(job, style_.job_texts);
    if (style_.final_billing.row != 0) {
        if (job.job_status == JobStatus::final_billing) {
            warn_of_final_billing(screen_, style_.final_billing, !searching() && !repainting);
        }
        screen_.clear_row(style_.final_billing.row);
    }
    if (job.job_status == JobStatus::speculative) speculative_job = true;
    job_has_quotes = job.quote_activity == "Y";
    show_name(job_field, job.job_description.view().substr(0, style_.job_name_width));
    return chargeable;
}

bool KeyLookups::look_up_name(int field, bool (DataFiles::*find)(std::string_view), Field name) {
    const Field code = form_.field_value(field);
    if (code.is_blank()) {
        screen_.clear_row(form_[field].row, style_.name_column, style_.blank_to_column);
        return true;
    }
    // The name was passed in before this call, yet shows the new record because a Field refers to
    // the buffer that the look-up fills.
    const bool found = (files_.*find)(code);
    show_name(field, name);
    return found;
}

bool KeyLookups::look_up_report_category(int field) {
    // A blank code still goes on to look_up_name, which clears the old name.
    if (common_.prof_reporting_installed == 0 && !form_.field_value(field).is_blank()) return true;
    return look_up_name(field, &DataFiles::find_report_category, files_.wtcat.report_category_name);
}

void KeyLookups::show_name(int field, std::string_view name) {
    screen_.print_normal(form_[field].row, style_.name_column, name);
}

void KeyLookups::clear_names(int to_column) {
    for (const int field : {client_field, job_field, category_field}) {
        screen_.clear_row(form_[field].row, style_.name_column, to_column);
    }
}

void KeyLookups::list_codes(int field, HelpContext& context) {
    if (field == client_field) {
        context.lookup_file = &files_.client_io;
    } else if (field == job_field) {
        context.lookup_file = &files_.job_io;
        context.help_key_prefix = form_.field_value(client_field).text();
    } else if (field == category_field) {
        context.lookup_file = &files_.billcat_io;
        // A category fixed by FixedCategory has equal bounds, so the list is then limited to that
        // one code.
        context.help_low = form_[field].min_value;
        context.help_high = form_[field].max_value;
    }
}

}  // namespace jc
