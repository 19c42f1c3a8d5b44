/*
 * Builds the screen on which an expense is entered, from a page of fixed text and a table of
 * fields. Each row of the table ties a stretch of the record buffer to a place on the screen and
 * to its entry rules. A row's position in the table is the field's number, so the table and the
 * enumerators in form.h must keep the same order.
 */
#include "programs/mxentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::mxentry {
namespace {

// The client code, on the third line of this text, belongs to screen row 4, and the underscores
// start in column 26. The table below repeats these places, so a line moved here needs its row
// changed there.
constexpr const char* page_text = R"(
                                                                       __-__-__
  Client code            ____                                             __:__
  Job number             ____
  Billing category       ___
  Source                 _

  Employee code          ___
  Expense date           __-__-__
  Accounting period      __-__
  Description            __________________________________________________
  Amount                 _________

  P.O. number            _____
  Vendor code            ____
  Invoice number         __________

  Billing status         _
    Reason for cancel    __
  Profit reporting cat.  ___
  Serial number          _____
$$END)";

}  // namespace

FormDefinition mxentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    const MiscExpenseRecord& expense = record.expense;
    // The source is the fourth row, as source_field = 4 demands, and the serial number the
    // nineteenth, just before first_stamp_field = 20. D is absent from the billing statuses that
    // can be typed, though a stored record may carry it.
    const FieldTable fields{
        {text, record.client_code, 4, 26, req | caps | zero | right},
        {number, record.job_number, 5, 26, req | zero | right, {.min = "1", .max = "9999"}},
        {number, record.billing_category, 6, 26, req | zero | right, {.min = "1", .max = "999"}},
        {text, record.source_code, 7, 26, req | caps, {.preset = "M", .allowed = "MPVQ"}},
        {text, expense.employee_code, 9, 26, caps | zero | right},
        {month, expense.work_month, 10, 26, req | zero | right, {.preset = "??", .min = "1", .max = "12"}},
        {day, expense.work_day, 10, 29, req | zero | right, {.min = "1", .max = "31"}},
        {year, expense.work_year, 10, 32, req | zero | right, {.preset = "??", .min = "00", .max = "99"}},
        {number, expense.period_month, 11, 26, req | zero | right, {.min = "01", .max = "12"}},
        {year, expense.period_year, 11, 29, req | zero | right, {.min = "00", .max = "99"}},
        {text, expense.description, 12, 26},
        {number, expense.amount, 13, 26, req | right, {.decimals = 2, .min = "-99999.99", .max = "999999.99"}},
        {number, expense.po_number, 15, 26, zero | right},
        {text, expense.vendor_code, 16, 26, caps},
        {text, expense.invoice_number, 17, 26, caps},
        {text, record.billing_status, 19, 26, req | caps, {.preset = "B", .allowed = "BHCAO"}},
        {text, expense.cancel_reason, 20, 26, caps},
        {number, expense.report_category, 21, 26, zero | right, {.min = "1", .max = "999"}},
        {display, record.serial_number, 22, 26, right},
    };
    // The stamp fields are numbered on from the table's last row, so a row added above must move
    // first_stamp_field too.
    return {"Miscellaneous Expense Record", page_text, record.whole,
            with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::mxentry
