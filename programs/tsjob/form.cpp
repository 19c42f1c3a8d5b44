/*
 * Lays out the entry page of a time charge and ties each blank on it to a place in the record
 * buffer. The page text and the field table describe the same screen separately, so a field that
 * moves has to move in both. What the table gives is the starting state; types, required marks and
 * allowed letters are altered later, while a record is being entered.
 */
#include "programs/tsjob/form.h"

#include "charges/stamp_fields.h"

namespace jc::tsjob {
namespace {

// The underscores mark where fields lie: the client's begin at row 4, column 26. The empty row
// under the source is used for the job's billing terms.
constexpr const char* page_text = R"(
                                                                       __-__-__
  Client code            ____                                             __:__
  Job number             ____
  Billing category       ___
  Source                 _

  Employee code          ___
  Date                   __-__-__
  Description            __________________________________________________
  Number of hours        ______

  Billing rate           _
  Billing status         _
    Reason for cancel    __
  Profit reporting cat.  ___
  Amount                 ________

  Serial number          _____
$$END)";

}  // namespace

FormDefinition tsjob_form(const JobMasterRecord& record) {
    using namespace form_words;
    const TimeChargeRecord& time = record.time;
    // Entries must keep the order of the field numbers in form.h, where the client is 1, the
    // source 4 and the serial number 16; the stamp fields follow from 17. The limits match the
    // widths: -9999.99 and 99999.99 both fill the eight columns of the amount, -99.99 and 999.99
    // the six of the hours.
    const FieldTable fields{
        {text, record.client_code, 4, 26, req | caps | zero | right},
        {number, record.job_number, 5, 26, req | zero | right, {.min = "1", .max = "9999"}},
        {number, record.billing_category, 6, 26, req | zero | right, {.min = "1", .max = "999"}},
        {text, record.source_code, 7, 26, req | caps, {.preset = "T", .allowed = "TQWS"}},
        {text, time.employee_code, 9, 26, req | caps | zero | right},
        {month, time.work_month, 10, 26, req | zero | right, {.preset = "??", .min = "1", .max = "12"}},
        {day, time.work_day, 10, 29, req | zero | right, {.min = "1", .max = "31"}},
        {year, time.work_year, 10, 32, req | zero | right, {.preset = "??", .min = "00", .max = "99"}},
        {text, time.description, 11, 26},
        {number, time.hours, 12, 26, req | right, {.decimals = 2, .min = "-99.99", .max = "999.99"}},
        {number, time.rate_level, 14, 26, req, {.preset = "1", .allowed = "123"}},
        {text, record.billing_status, 15, 26, req | caps, {.preset = "B", .allowed = "BHCN"}},
        {text, time.cancel_reason, 16, 26, caps},
        {number, time.report_category, 17, 26, zero | right, {.min = "1", .max = "999"}},
        {number, time.amount, 18, 26, req | calc | right, {.decimals = 2, .min = "-9999.99", .max = "99999.99"}},
        {display, record.serial_number, 20, 26, right},
    };
    return {"Time Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::tsjob
