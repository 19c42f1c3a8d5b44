#include "programs/abentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::abentry {
namespace {

constexpr const char* page_text = R"(
                                                                       __-__-__
                                                                          __:__
    Client code           ____
    Job number            ____
    Billing category      ___
    Serial number         _____


    Description           __________________________________________________
    Date established      __-__-__
    Advance amount        _________
    Billed yet?           _

    Applied to advance    _________
$$END)";

}  // namespace

FormDefinition abentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    const AdvanceBillingRecord& advance = record.advance;
    // Table order gives the field numbers, which must agree with the enum in the header. The
    // lowest and highest amounts, -99999.99 and 999999.99, each fill the nine places drawn.
    const FieldTable fields{
        {text, record.client_code, 5, 27, req | caps | zero | right},
        {number, record.job_number, 6, 27, req | zero | right, {.min = "1", .max = "9999"}},
        {display, record.billing_category, 7, 27, req | zero | right},
        {display, record.serial_number, 8, 27, right},
        {text, advance.description, 11, 27},
        {month, advance.established_month, 12, 27, req | zero | right, {.preset = "??", .min = "01", .max = "12"}},
        {day, advance.established_day, 12, 30, req | zero | right, {.min = "01", .max = "31"}},
        {year, advance.established_year, 12, 33, req | zero | right, {.preset = "??", .min = "01", .max = "99"}},
        {number, advance.advance_amount, 13, 27, req | right, {.decimals = 2, .min = "-99999.99", .max = "999999.99"}},
        {text, advance.billed_yet, 14, 27, req | caps, {.preset = "N", .allowed = "YN"}},
        {number, advance.applied_amount, 16, 27, right, {.decimals = 2, .min = "0", .max = "999999.99"}},
    };
    // The stamp's five parts take numbers 5 to 9, which moves the description, fifth in this
    // table, to field 10.
    return {"Advance Billing Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::abentry
