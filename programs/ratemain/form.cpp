/*
 * Builds the screen form for either mode from three parts that must agree: the page text, the
 * field table and the role numbers. A field's number is its place in the table, counted from 1,
 * and field_roles repeats those places by hand. Adding or moving a field therefore means changing
 * all three together.
 */
#include "programs/ratemain/form.h"

#include "charges/stamp_fields.h"

namespace jc::ratemain {
namespace {

using namespace form_words;

// Both pages are handed over in either mode, in the order of the RateMode values. A field's row is
// two more than its line's place in the page: the employee page's client code is on the fourth
// line and has row 6. Its column is that of the first underscore, so moving a blank means moving
// its field.
constexpr const char* page_texts = R"(
                                                                       __-__-__
                                                                          __:__

         Client code         ____
         Employee code       ___

         Job number          ____



       ┌──────────────────── Hourly ──┐
       │                     Charge   │
       │ Billing rate 1      ______   │
       │ Billing rate 2      ______   │
       │ Billing rate 3      ______   │
       └──────────────────────────────┘
$$EOS
                                                                       __-__-__
                                                                          __:__
         Client code          ____
         Billing category     ___

         Job number           ____
       ┌────────────────────────────────┐
       │ Markup               ______ %  │
       └────────────────────────────────┘
       ┌────────────────────────────────┐
       │ Billing rate 1       ______    │
       │ Billing rate 2       ______    │
       │ Billing rate 3       ______    │
       └────────────────────────────────┘
       ┌────────────────────────────────┐
       │ Billing status       _         │
       └────────────────────────────────┘
$$END)";

// Only the client and employee codes are required; a blank job makes the rates hold for all of the
// client's jobs.
FieldTable employee_rate_fields(const RateRecord& record) {
    return {
        {text, record.client_code, 6, 30, req | caps | zero | right},
        {text, record.employee_code, 7, 30, req | caps | zero | right},
        {number, record.job_number, 9, 30, zero | right, {.min = "0000", .max = "9999"}},
        {number, record.rate_1, 15, 30, right, {.decimals = 2}},
        {number, record.rate_2, 16, 30, right, {.decimals = 2}},
        {number, record.rate_3, 17, 30, right, {.decimals = 2}},
    };
}

FieldTable category_default_fields(const RateRecord& record) {
    return {
        {text, record.client_code, 5, 31, req | caps | zero | right},
        {number, record.billing_category, 6, 31, req | zero | right, {.min = "000", .max = "999"}},
        {number, record.job_number, 8, 31, zero | right, {.min = "0000", .max = "9999"}},
        {number, record.markup_percent, 10, 31, right, {.decimals = -2, .min = ".00001", .max = "99.999"}},
        {number, record.rate_1, 13, 31, right, {.decimals = 2}},
        {number, record.rate_2, 14, 31, right, {.decimals = 2}},
        {number, record.rate_3, 15, 31, right, {.decimals = 2}},
        {text, record.default_status, 18, 31, caps, {.allowed = "BHCNSA"}},
    };
}

}  // namespace

// The rates must be neighbours in the table, since the second and third are found by adding 1 and
// 2: first_rate 5 gives 6 and 7, and the status follows at 8.
FieldRoles field_roles(RateMode mode) {
    if (mode == RateMode::employee_rates) return {.client = 1, .employee = 2, .job = 3, .first_rate = 4};
    return {.client = 1, .category = 2, .job = 3, .markup = 4, .first_rate = 5, .status = 8};
}

FormDefinition ratemain_form(RateMode mode, const RateRecord& record) {
    const bool employees = mode == RateMode::employee_rates;
    const FieldTable fields = employees ? employee_rate_fields(record) : category_default_fields(record);
    // The stamp fields are numbered after the mode's own, from 7 for employee rates and from 9 for
    // category defaults, so the role numbers are not disturbed.
    return {employees ? "Employee Rates for a Client/Job" : "Maintain Client Billing Category Defaults", page_texts,
            record.whole, with_stamp_fields(fields, static_cast<int>(fields.size()) + 1, record)};
}

}  // namespace jc::ratemain
