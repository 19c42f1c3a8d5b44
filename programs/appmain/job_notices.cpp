/*
 * Shows the operator two passing notices on one screen row, judged by what the form holds at that
 * moment. The first compares the job status with the one the caller read earlier; the second reads
 * through the job's charges. Both wait for a key and clear the row again.
 */
#include "programs/appmain/job_notices.h"

#include "programs/appmain/form.h"

namespace jc::appmain {
namespace {

constexpr int notice_row = 20;
constexpr std::string_view final_invoice = "F";

}  // namespace

// The year alone stands for the whole date here.
bool JobNotices::has_completion_year() {
    return !form_.field_value(completed_year_field).is_blank();
}

// Going from B to F brings the notice; a job that was F when it was read does not.
void JobNotices::appmain_work_completed_notice(char old_job_status) {
    const bool newly_final = job_.job_status == JobStatus::final_billing && job_.job_status.letter() != old_job_status;
    if (!newly_final || has_completion_year()) return;
    screen_.beep();
    screen_.color_normal();
    screen_.show_message_row(notice_row,
                             "If you enter date work completed, EOM will optionally close job.  Press <Enter>");
    // Keys typed ahead would otherwise dismiss the notice unread.
    screen_.flush_keyboard();
    screen_.wait_enter_or_esc();
    screen_.clear_row(notice_row, 1, screen_columns);
}

void JobNotices::appmain_check_open_pos() {
    const bool finished = job_.job_status == JobStatus::final_billing || job_.invoice_status_message == final_invoice ||
                          has_completion_year();
    if (!finished) return;

    screen_.color_normal();
    screen_.show_message_row(notice_row, "Searching for open POs...");
    screen_.show();
    const bool open_po_found = has_open_purchase_order();
    screen_.clear_row(notice_row);
    if (!open_po_found) return;

    screen_.color_prompt();
    screen_.show_message_row(notice_row, "Warning.  Open POs exist for job " + approval_.client_code.text() + "-" +
                                             approval_.job_number.text() + ".  Press a key.");
    screen_.beep();
    screen_.flush_keyboard();
    screen_.wait_any_key();
    screen_.clear_row(notice_row);
}

// Uses the JCMASTER buffer for its search, so whatever was there is lost.
bool JobNotices::has_open_purchase_order() {
    if (files_.jcmaster_io.skipped()) return false;
    const JobMasterRecord& charge = files_.jcmaster;
    // Blanks behind the client and job sort before the printable characters, so the search starts
    // at the job's first charge.
    charge.whole.blank();
    charge.client_code.set(approval_.client_code);
    charge.job_number.set(approval_.job_number);
    for (auto op = KeyedFileOp::get_ge; files_.jcmaster_io(op) == FileStatus::ok; op = KeyedFileOp::get_next) {
        // Charges lie in key order, so the first one of another job ends the search.
        if (charge.client_code != approval_.client_code || charge.job_number != approval_.job_number) break;
        if (charge.record_type == RecordType::outside_purchase && charge.billing_status == ChargeStatus::open_order) {
            return true;
        }
    }
    return false;
}

}  // namespace jc::appmain
