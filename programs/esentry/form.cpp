/*
 * Describes the estimate's screen as page text with a table of fields laid over the record buffer.
 * The order of the table has to agree with `FieldNumbers`: the first four fields are 1 to 4, the
 * stamp fields go in from 5, and amount and hours follow as 10 and 11.
 */
#include "programs/esentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::esentry {
namespace {

constexpr const char* page_text = R"(
                                                                       __-__-__
                                                                          __:__
     Client number            ____
     Job number               ____
     Billing category         ___
     Serial number            _____


     Estimated Amount         _________
     Estimated Hours          ______
$$END)";

}  // namespace

FormDefinition esentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    // Nine columns wide, sign and point included, which is why the bounds are uneven: -99999.99
    // and 999999.99 both just fit.
    const Field amount = record.estimate.estimated_amount;
    const Field hours = record.estimate.estimated_hours;
    const FieldTable fields{
        {text, record.client_code, 5, 31, req | caps | zero | right},
        {number, record.job_number, 6, 31, req | zero | right, {.min = "1", .max = "9999"}},
        {number, record.billing_category, 7, 31, req | zero | right, {.min = "001", .max = "979"}},
        {display, record.serial_number, 8, 31, right},
        {number, amount, 11, 31, req | right, {.decimals = 2, .min = "-99999.99", .max = "999999.99"}},
        {number, hours, 12, 31, right, {.decimals = 2, .min = "0", .max = "999.99"}},
    };
    return {"Estimate Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::esentry
