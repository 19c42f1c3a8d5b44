/*
 * Lays the billing history form over a JCMASTER record: the page text draws captions and blanks,
 * and the field table ties positions on it to parts of the record. The two are matched by row and
 * column alone, so a caption or blank that moves has to move in both.
 */
#include "programs/bhentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::bhentry {
namespace {

// Rows and columns count from 1: the blanks after the client code are at row 4, column 22, where
// the table puts that field.
constexpr const char* page_text = R"(
                                                                       __-__-__
    Client code      ____                                                 __:__
    Job number       ____
    Billing category ___
    Serial number    _____


                    Job-to-date           Last          Previous
                        Billing        Billing           Billing
                    ═══════════    ═══════════        ══════════
    Billing date                      __-__-__          __-__-__

    Invoice number                       _____             _____

    Billing amount   __________     __________        __________

    Billing hours    ________         ________          ________

    Billing cost     _________       _________         _________
$$END)";

}  // namespace

FormDefinition bhentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    const BillingHistoryRecord& history = record.history;
    // The order gives the fields their numbers, counted from 1, and `FieldNumbers` relies on it:
    // the hours are the 6th, 13th and 20th entries. An entry added or moved here means changing
    // those constants. The last billing date is required; the previous one may stay blank.
    const FieldTable fields{
        {text, record.client_code, 4, 22, req | caps | zero | right},
        {number, record.job_number, 5, 22, req | zero | right},
        {number, record.billing_category, 6, 22, req | zero | right},
        {display, record.serial_number, 7, 22, right},

        {number, history.jtd_amount, 17, 22, right, {.decimals = 2}},
        {number, history.jtd_hours, 19, 22, right, {.decimals = 2}},
        {number, history.jtd_cost, 21, 22, right, {.decimals = 2}},

        {month, history.last_billing_month, 13, 39, req | zero | right, {.min = "01", .max = "12"}},
        {day, history.last_billing_day, 13, 42, req | zero | right, {.min = "01", .max = "31"}},
        {year, history.last_billing_year, 13, 45, req | zero | right, {.min = "00", .max = "99"}},
        {number, history.last_invoice_number, 15, 42, zero | right},
        {number, history.last_amount, 17, 37, right, {.decimals = 2}},
        {number, history.last_hours, 19, 39, right, {.decimals = 2}},
        {number, history.last_cost, 21, 38, right, {.decimals = 2}},

        {month, history.previous_billing_month, 13, 57, zero | right, {.min = "01", .max = "12"}},
        {day, history.previous_billing_day, 13, 60, zero | right, {.min = "01", .max = "31"}},
        {year, history.previous_billing_year, 13, 63, zero | right, {.min = "00", .max = "99"}},
        {number, history.previous_invoice_number, 15, 60, zero | right},
        {number, history.previous_amount, 17, 55, right, {.decimals = 2}},
        {number, history.previous_hours, 19, 57, right, {.decimals = 2}},
        {number, history.previous_cost, 21, 56, right, {.decimals = 2}},
    };
    // The table ends with field 21, so the stamp fields follow on from 22, which is
    // `first_stamp_field`.
    return {"Billing History Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::bhentry
