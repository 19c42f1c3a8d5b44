#include "programs/appmain/form.h"

namespace jc::appmain {
namespace {

constexpr const char* page_text = R"(


        Client code              ____
        Job number               ____

        Billing approved by      ___
        Date approved            __-__-__


      ┌────────────── Job record ──────────────┐
      │                                        │
      │ Job status               _             │
      │ Invoice status message   _             │
      │ Date work completed      __-__-__      │
      └────────────────────────────────────────┘
$$END)";

}  // namespace

FormDefinition appmain_form(const ApprovedJobRecord& approval, const JobRecord& job) {
    using namespace form_words;
    // One six-character date serves three fields of two characters each: 022900 appears as month
    // 02, day 29 and year 00.
    const Field completed = job.date_work_completed;
    // The order must match the field numbers in the header, where the approver is 3 and the job
    // status 7.
    const FieldTable fields{
        {text, approval.client_code, 5, 34, req | caps | zero | right},
        {number, approval.job_number, 6, 34, req | zero | right, {.min = "0001", .max = "9999"}},
        {display, approval.approved_by, 8, 34, caps},
        {month, approval.approved_month, 9, 34, req | zero | right, {.min = "01", .max = "12"}},
        {day, approval.approved_day, 9, 37, req | zero | right, {.min = "01", .max = "31"}},
        {year, approval.approved_year, 9, 40, req | zero | right, {.min = "01", .max = "99"}},
        {text, job.job_status, 14, 34, req | caps, {.allowed = "BFS"}},
        {text, job.invoice_status_message, 15, 34, req | caps, {.allowed = "NPF"}},
        {month, completed.at(1, 2), 16, 34, zero | right, {.min = "01", .max = "12"}},
        {day, completed.at(3, 2), 16, 37, zero | right, {.min = "01", .max = "31"}},
        {year, completed.at(5, 2), 16, 40, zero | right, {.min = "00", .max = "99"}},
    };
    return {"Individually Approve Jobs for Billing", page_text, approval.whole, fields};
}

}  // namespace jc::appmain
