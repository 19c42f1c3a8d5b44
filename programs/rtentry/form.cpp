/*
 * Describes the retainer screen as a page text plus a table that ties each blank to a field of the
 * job master record, with its position and entry rules.
 */
#include "programs/rtentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::rtentry {
namespace {

// The line after the opening parenthesis is screen row 3, which puts Client on row 5. Moving a
// line here means changing the rows in the field table too.
constexpr const char* page_text = R"(
                                                                       __-__-__
                                                                          __:__
     Client               ____
     Job number           ____
     Billing category     ___
     Serial number        _____

     Description          __________________________________________________

     Monthly amount       _________
     First billing        __-____
     Last billing         __-____

     Billed this month ?  _
$$END)";

}  // namespace

FormDefinition rtentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    const RetainerRecord& retainer = record.retainer;
    // The order gives the field numbers: client, job and category are 1 to 3, the serial number 4
    // and the billed flag 11, and the stamp fields start at 12. A new entry has to be matched in
    // FieldNumbers.
    const FieldTable fields{
        {text, record.client_code, 5, 27, req | caps | zero | right},
        {number, record.job_number, 6, 27, req | zero | right, {.min = "1", .max = "9999"}},
        {display, record.billing_category, 7, 27, req | zero | right},
        {display, record.serial_number, 8, 27, right},
        {text, retainer.description, 10, 27},
        {number, retainer.monthly_amount, 12, 27, req | right, {.decimals = 2, .min = "-99999.99", .max = "999999.99"}},
        {month, retainer.first_billing_month, 13, 27, req | zero | right, {.min = "1", .max = "12"}},
        {number, retainer.first_billing_year, 13, 30, req | zero | right, {.min = "0000", .max = "9999"}},
        {month, retainer.last_billing_month, 14, 27, req | zero | right, {.min = "1", .max = "12"}},
        {number, retainer.last_billing_year, 14, 30, req | zero | right, {.min = "0000", .max = "9999"}},
        {text, retainer.billed_this_month, 16, 27, req | caps, {.preset = "N", .allowed = "NY"}},
    };
    return {"Retainer Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::rtentry
