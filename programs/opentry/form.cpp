/*
 * Describes the entry screen as data: a page of fixed text, and a table that ties each blank to a
 * field of the record with its place, entry rules, presets and limits. The order of the table is
 * the order in which the operator meets the fields, and it gives them the numbers in
 * ChargeFieldNumbers, by which the look-ups and rules address them. An entry added, moved or
 * dropped here therefore needs the same change there.
 */
#include "programs/opentry/form.h"

#include "charges/stamp_fields.h"

namespace jc::opentry {
namespace {

// The first line of text is row 3 of the screen, and the table below repeats each blank's row and
// column. A line added here moves the blanks under it, and their rows in the table must move too.
constexpr const char* page_text = R"(
    Client code           ____                                         __-__-__
    Job number            ____                                            __:__
    Billing category      ___
    Source                _

    P.O. number           _____
    Invoice number        __________
    Date                  __-__-__
    Accounting period     __-__

    Vendor code           ____
    Vendor name/desc.     __________________________________________________

    Net amount            _________         Net Prof. Rep. Cat.     ___
    Markup amount         _________         Markup Prof. Rep. Cat.  ___
    Billing status        _                 Reason for cancel       __

    Discount percent      _____%
    Discount date         __-__-__          Serial number           _____
$$END)";

}  // namespace

FormDefinition opentry_form(const JobMasterRecord& record) {
    using namespace form_words;
    const OutsidePurchaseRecord& purchase = record.purchase;
    // Both limits are nine characters long, as wide as the blank, so the negative side reaches one
    // digit less than the positive one.
    const FieldOptions money{.decimals = 2, .min = "-99999.99", .max = "999999.99"};
    // The net is required but the markup is not: a markup left blank is worked out again by the
    // field rules. The report categories stand beside the amounts on the screen but come after the
    // billing status in entry.
    const FieldTable fields{
        {text, record.client_code, 3, 27, req | caps | zero | right},
        {number, record.job_number, 4, 27, req | zero | right, {.min = "1", .max = "9999"}},
        {number, record.billing_category, 5, 27, req | zero | right, {.min = "1", .max = "999"}},
        {text, record.source_code, 6, 27, req | caps, {.preset = "P", .allowed = "PVQ"}},
        {number, purchase.po_number, 8, 27, zero | right},
        {text, purchase.invoice_number, 9, 27, caps},
        {month, purchase.work_month, 10, 27, req | zero | right, {.preset = "??", .min = "1", .max = "12"}},
        {day, purchase.work_day, 10, 30, req | zero | right, {.min = "1", .max = "31"}},
        {year, purchase.work_year, 10, 33, req | zero | right, {.preset = "??", .min = "00", .max = "99"}},
        {number, purchase.period_month, 11, 27, req | zero | right, {.min = "01", .max = "12"}},
        {number, purchase.period_year, 11, 30, req | zero | right, {.min = "00", .max = "99"}},
        {text, purchase.vendor_code, 13, 27, caps},
        {text, purchase.description, 14, 27},
        {number, purchase.net_amount, 16, 27, req | right, money},
        {number, purchase.markup_amount, 17, 27, right, money},
        {text, record.billing_status, 18, 27, req | caps, {.preset = "B", .allowed = "BHCO"}},
        {number, purchase.report_category, 16, 69, zero | right, {.min = "1", .max = "999"}},
        {number, purchase.markup_report_category, 17, 69, zero | right, {.min = "001", .max = "999"}},
        {text, purchase.cancel_reason, 18, 69, caps},
        {number, purchase.discount_percent, 20, 27, right, {.decimals = 2, .min = "0", .max = "99.99"}},
        {month, purchase.discount_month, 21, 27, zero | right, {.min = "01", .max = "12"}},
        {day, purchase.discount_day, 21, 30, zero | right, {.min = "01", .max = "31"}},
        {year, purchase.discount_year, 21, 33, zero | right, {.min = "00", .max = "99"}},
        {display, record.serial_number, 21, 69, right},
    };
    // The stamp fields follow the 24 entries of the table, so first_stamp_field has to be 25.
    return {"Outside Purchase Record", page_text, record.whole, with_stamp_fields(fields, first_stamp_field, record)};
}

}  // namespace jc::opentry
