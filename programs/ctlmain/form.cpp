/*
 * Lays out a three-page entry form by pairing drawn screen text with a table of 37 fields bound to
 * the control record or the letterhead. The drawing shows where the blanks are; the table says
 * what fills them, with storage, row, column, flags and limits. Nothing but matching positions
 * ties the two together, so a blank that moves in the drawing has to move in the table too. Other
 * code addresses fields by their place in the table, which makes its order part of the interface.
 */
#include "programs/ctlmain/form.h"

namespace jc::ctlmain {
namespace {

constexpr const char* page_text = R"(
┌─────────────────────── Billing Category Definitions ────────────────────────┐
│  Retainer billing category                is  ___                           │
│  Employee time categories         range from  ___  to  ___                  │
│  Finished Service time categories range from  ___  to  ___                  │
│  Miscellaneous expense categories range from  ___  to  ___                  │
│  Outside purchase categories      range from  ___  to  ___                  │
│  `Advance Billing' billing category       is  ___                           │
├────────────────────── System Default Invoice Phrases ───────────────────────┤
│Hrs.  _____________________________________________                          │
│Due   __________________________________________________                     │
│Disc. ___________________________________________________________________    │
│Title _________________________                                              │
│Mkp.  _____________________________________________                          │
│                                                                             │
│Default custom format name ________                                          │
│Copy phrase  1 ____________________      4 ____________________              │
│             2 ____________________      5 ____________________              │
│             3 ____________________                                          │
├─────────────────────────────────────────────────────────────────────────────┤
│  Current billing month and year __-____                                     │
└─────────────────────────────────────────────────────────────────────────────┘
$$EOS


   ┌───────────────────────────────────────────────────────────────────────┐
   │  Number of months to keep closed job records               __         │
   │                                                                       │
   │  General Ledger account numbers for:                                  │
   │      Charges billed (Accounts Receivable)                  _______    │
   │      Quotes billed (Client Prepayments)                    _______    │
   │      Cancelled miscellaneous expenses (cost/expense)       _______    │
   │      Cancelled outside purchases (cost/expense)            _______    │
   │      Overbilling on Quote billing (Misc. income)           _______    │
   │                                                                       │
   │  Profit Reporting categories for:                                     │
   │      Cancelled miscellaneous expenses                      ___        │
   │      Cancelled outside purchases                           ___        │
   │      Misc. income for overbilling on Quotes                ___        │
   └───────────────────────────────────────────────────────────────────────┘
$$EOS


 ┌───── LETTERHD.TXT (contains company name/address/etc. for invoices) ─────┐
 │                                                                          │
 │  ______________________________________________________________________  │
 │  ______________________________________________________________________  │
 │  ______________________________________________________________________  │
 │  ______________________________________________________________________  │
 │  ______________________________________________________________________  │
 │                                                                          │
 └──────────────────────────────────────────────────────────────────────────┘
$$END)";

}  // namespace

// No value is checked here; the limits are just handed on with the fields. Letterhead::line()
// gives a Field over the letterhead's own text, so setting such a field changes the letterhead
// itself.
FormDefinition ctlmain_form(const ProductionControlRecord& record, const Letterhead& letterhead) {
    using namespace form_words;
    // Every number field in the table carries this pair. req is added separately, since the
    // accounts for cancelled expenses and cancelled purchases go without it.
    constexpr unsigned digits = zero | right;
    // The categories from 980 up belong to the taxes.
    const FieldOptions category{.min = "1", .max = "979"};
    // Zero is within the limits for the Finished Service range, so 0 to 0 fits there, while 0 in
    // the time range falls below its minimum of 1. The upper limit stays 979 to keep this range
    // clear of the tax categories too.
    const FieldOptions category_or_none{.min = "0", .max = "979"};
    // Pages count from 0, so page 1 is the second one drawn; fields that give no page belong to
    // the first. The report categories set the page alone, so neither they nor the accounts get a
    // minimum or maximum here.
    const FieldOptions account{.page = 1, .decimals = 2};
    const FieldTable fields{
        {number, record.retainer_category, 4, 49, req | digits, category},
        {number, record.time_category_from, 5, 49, req | digits, category},
        {number, record.time_category_to, 5, 58, req | digits, category},
        {number, record.service_category_from, 6, 49, req | digits, category_or_none},
        {number, record.service_category_to, 6, 58, req | digits, category_or_none},
        {number, record.expense_category_from, 7, 49, req | digits, category},
        {number, record.expense_category_to, 7, 58, req | digits, category},
        {number, record.purchase_category_from, 8, 49, req | digits, category},
        {number, record.purchase_category_to, 8, 58, req | digits, category},
        {number, record.advance_category, 9, 49, req | digits, category},
        {text, record.hours_phrase, 11, 8, req},
        {text, record.due_phrase, 12, 8, req},
        {text, record.discount_phrase, 13, 8, req},
        {text, record.invoice_title, 14, 8},
        {text, record.markup_phrase, 15, 8, req | zero | right},
        {text, record.custom_format_name, 17, 29, caps},
        {text, record.copy_phrase_1, 18, 17},
        {text, record.copy_phrase_2, 19, 17},
        {text, record.copy_phrase_3, 20, 17},
        {text, record.copy_phrase_4, 18, 45},
        {text, record.copy_phrase_5, 19, 45},
        {number, record.billing_month, 22, 35, req | digits, {.min = "1", .max = "12"}},
        {number, record.billing_year, 22, 38, req | digits, {.min = "0", .max = "2099"}},

        {number, record.months_to_keep, 6, 65, req | digits, {.page = 1, .preset = "4", .min = "0", .max = "20"}},
        {number, record.gl_charges_billed, 9, 65, req | digits, account},
        {number, record.gl_quotes_billed, 10, 65, req | digits, account},
        {number, record.gl_cancelled_expenses, 11, 65, digits, account},
        {number, record.gl_cancelled_purchases, 12, 65, digits, account},
        {number, record.gl_quote_overbilling, 13, 65, req | digits, account},
        {number, record.report_category_cancelled_expenses, 16, 65, req | digits, {.page = 1}},
        {number, record.report_category_cancelled_purchases, 17, 65, req | digits, {.page = 1}},
        {number, record.report_category_quote_overbilling, 18, 65, req | digits, {.page = 1}},

        {text, letterhead.line(1), 7, 5, 0, {.page = 2}},
        {text, letterhead.line(2), 8, 5, 0, {.page = 2}},
        {text, letterhead.line(3), 9, 5, 0, {.page = 2}},
        {text, letterhead.line(4), 10, 5, 0, {.page = 2}},
        {text, letterhead.line(5), 11, 5, 0, {.page = 2}},
    };
    // The buffer passed here does not cover the last five fields, so storing it does not store the
    // letterhead; write_letterhead does that.
    return {"Maintain Production Control Information", page_text, record.whole, fields};
}

}  // namespace jc::ctlmain
