// JCMASTER, where every kind of charge waits to be billed, and its two journals.
#pragma once

#include "datafiles/layout.h"

namespace jc {

// Stored in column 12, right after client, job and category.
enum class RecordType : char {
    time_charge = '1',
    misc_expense = '2',
    outside_purchase = '3',
    retainer = '4',
    advance_billing = '5',
    billing_history = '6',
    estimate = '7',
};

// The source, not the record type, tells an order from an invoice: both expenses and purchases can
// be either, and an order skips the accounting period check.
enum class ChargeSource : char {
    time_sheets = 'T',  // "W" and "S" are handled the same way
    quote_billing = 'Q',
    purchase_order = 'P',
    vendor_invoice = 'V',
    miscellaneous = 'M',
};

enum class ChargeStatus : char {
    bill = 'B',
    do_not_bill = 'N',
    hold = 'H',
    cancel = 'C',
    open_order = 'O',
    apply_to_quote = 'A',
    billed = 'D',  // set only by the billing programs
    estimate = 'E',
};

enum class ChargeClass : char { none = ' ', quote_billing = '2', ordinary = '5' };

enum class PostState : char { entered = '0', posted = '1', changed_after_posting = '2' };

// Columns 1 to 30, which mean the same in every type of record. Columns are counted from 1, so
// `at(5, 4)` covers 5 to 8. The fields are views of one buffer, not copies: setting one changes
// what every overlapping field reads.
struct JobMasterHeader : Layout {
    using Layout::Layout;

    const Field client_code = at(1, 4);
    const Field job_number = at(5, 4);
    const Field billing_category = at(9, 3);
    const Field record_type = at(12, 1);
    const Field serial_number = at(13, 5);
    const Field source_code = at(18, 1);
    const Field stamp_year = at(19, 2);  // the last add or change
    const Field stamp_month = at(21, 2);
    const Field stamp_day = at(23, 2);
    const Field stamp_hour = at(25, 2);
    const Field stamp_minute = at(27, 2);
    const Field billing_status = at(29, 1);
    const Field charge_class = at(30, 1);

    // Lies over the three fields above, 4 + 4 + 3 = 11 columns, so that they can be read or
    // compared as one. The lock that guards a sole record is named after it.
    const Field client_job_category = at(1, 11);

    bool is_quote() const { return source_code == ChargeSource::quote_billing; }
    // A small "d" counts as billed too.
    bool is_billed() const { return upper(billing_status.letter()) == static_cast<char>(ChargeStatus::billed); }
};

// Goes from column 31 to 137. JCTIMADJ keeps an image of exactly that length, so a field added
// after column 137 would not fit in it.
struct TimeChargeRecord : Layout {
    using Layout::Layout;

    const Field work_year = at(31, 2);
    const Field work_month = at(33, 2);
    const Field work_day = at(35, 2);
    const Field employee_code = at(37, 3);
    const Field description = at(40, 50);
    const Field hours = at(90, 6);
    const Field report_category = at(96, 3);
    const Field posted_flag = at(99, 1);  // "Y" once the month-end programs have posted it
    const Field cost_amount = at(100, 9);
    const Field amount = at(109, 8);
    const Field cancel_reason = at(117, 2);
    const Field rate_level = at(119, 1);
    const Field gl_account = at(120, 7);
    // These three repeat the widths of the client, job and category in the header: 4, 4 and 3.
    const Field linked_client_code = at(127, 4);
    const Field linked_job_number = at(131, 4);
    const Field linked_billing_category = at(135, 3);
};

// What expenses and purchases have in the same places.
struct VendorChargeFields : Layout {
    using Layout::Layout;

    // Year, month and day together fill columns 31 to 36, the same six that `key_date` reads, so
    // changing any of them changes the record's keys.
    const Field work_year = at(31, 2);
    const Field work_month = at(33, 2);
    const Field work_day = at(35, 2);
    const Field po_number = at(37, 5);
    const Field vendor_code = at(42, 4);
    const Field invoice_number = at(46, 10);
    const Field description = at(56, 50);
    // The description ends in column 105. Columns 106 to 114 are left out here because each of the
    // two derived layouts names its own amount there.
    const Field report_category = at(115, 3);
    const Field period_year = at(118, 2);
    const Field period_month = at(120, 2);
    const Field gl_account = at(122, 7);
    const Field cancel_reason = at(129, 2);
};

// Shares columns up to 130 with purchases. From 131 on the two differ: here the employee code
// stands where a purchase has its discount percentage.
struct MiscExpenseRecord : VendorChargeFields {
    using VendorChargeFields::VendorChargeFields;

    const Field amount = at(106, 9);
    const Field employee_code = at(131, 3);
};

// Uses every column up to 163, and the trailer starts at 164, so there is no room for another
// field at the end.
struct OutsidePurchaseRecord : VendorChargeFields {
    using VendorChargeFields::VendorChargeFields;

    const Field net_amount = at(106, 9);
    const Field discount_percent = at(131, 5);
    const Field markup_amount = at(136, 9);
    const Field markup_report_category = at(145, 3);
    const Field markup_gl_account = at(148, 7);
    const Field discount_year = at(155, 2);
    const Field discount_month = at(157, 2);
    const Field discount_day = at(159, 2);
    const Field vendor_short_code = at(161, 3);
};

// Names nothing in columns 31 to 36, which belong to `key_date`. Its billing years have four
// digits, unlike the two-digit years of the other types, so the two kinds can't be compared as
// they stand.
struct RetainerRecord : Layout {
    using Layout::Layout;

    const Field description = at(37, 50);
    const Field monthly_amount = at(87, 9);
    const Field first_billing_year = at(96, 4);
    const Field first_billing_month = at(100, 2);
    const Field last_billing_year = at(102, 4);
    const Field last_billing_month = at(106, 2);
    const Field billed_this_month = at(108, 1);
    const Field gl_account = at(109, 7);
};

// The date established takes the place of the work date in columns 31 to 36 and so is part of the
// keys.
struct AdvanceBillingRecord : Layout {
    using Layout::Layout;

    const Field established_year = at(31, 2);
    const Field established_month = at(33, 2);
    const Field established_day = at(35, 2);
    const Field description = at(37, 50);
    const Field advance_amount = at(87, 9);
    const Field billed_yet = at(96, 1);
    const Field applied_amount = at(97, 9);
    const Field gl_account = at(106, 7);
};

// Holds totals to date, then the last billing and the one before it. Those two blocks have the
// same fields and widths, 38 columns apart: the last amount is at 70 and the previous one at 108.
// A change to one block must be made in the other to keep them alike.
struct BillingHistoryRecord : Layout {
    using Layout::Layout;

    const Field jtd_amount = at(37, 10);
    const Field jtd_hours = at(47, 8);
    const Field jtd_cost = at(55, 9);
    const Field last_billing_year = at(64, 2);
    const Field last_billing_month = at(66, 2);
    const Field last_billing_day = at(68, 2);
    const Field last_amount = at(70, 10);
    const Field last_invoice_number = at(80, 5);
    const Field last_hours = at(85, 8);
    const Field last_cost = at(93, 9);
    const Field previous_billing_year = at(102, 2);
    const Field previous_billing_month = at(104, 2);
    const Field previous_billing_day = at(106, 2);
    const Field previous_amount = at(108, 10);
    const Field previous_invoice_number = at(118, 5);
    const Field previous_hours = at(123, 8);
    const Field previous_cost = at(131, 9);
    const Field adjustment_hours = at(140, 9);
    const Field adjustment_amount = at(149, 9);
};

struct EstimateRecord : Layout {
    using Layout::Layout;

    const Field estimated_amount = at(37, 9);
    const Field estimated_hours = at(46, 6);
};

// What the billing programs write over the description of a quote-billing record once they have billed it.
struct BilledQuoteView : Layout {
    using Layout::Layout;

    // Falls within the description of a time charge, columns 40 to 89. The other fields here fall
    // within the vendor charges' description, 56 to 105, where expenses and purchases share column
    // 56. On a record not yet billed, all of them read ordinary description text.
    const Field time_quote_billed_amount = at(46, 8);
    const Field expense_quote_billed_amount = at(56, 9);
    const Field quote_billed_net = at(56, 9);  // purchases
    const Field quote_billed_markup = at(65, 9);
};

// Columns 164 to 185, the same for all types and beyond the last field of each. The amount ends at
// 177 + 9 - 1 = 185, which is the record's length.
struct JobMasterTrailer : Layout {
    using Layout::Layout;

    const Field trailer_flag = at(164, 1);
    const Field trailer_reference = at(165, 5);
    const Field trailer_year = at(170, 2);
    const Field trailer_month = at(172, 2);
    const Field trailer_mark = at(174, 1);
    const Field post_state = at(175, 1);
    const Field group_code = at(176, 1);
    const Field trailer_amount = at(177, 9);
};

// Every view is always readable; `record_type` says which one means something.
struct JobMasterRecord : JobMasterHeader {
    using JobMasterHeader::JobMasterHeader;
    // The log's image of a record has this length as well, so the two must change together.
    static constexpr std::size_t length = 185;

    const Field key_date = at(31, 6);  // a date in some types, blank in the others, and part of both keys in all
    // This view and those below it are laid over the same buffer. Writing through one that doesn't
    // match the record type overwrites another type's fields: column 37 begins the employee code
    // of a time charge but the order number of an expense.
    const TimeChargeRecord time{whole};
    const MiscExpenseRecord expense{whole};
    const OutsidePurchaseRecord purchase{whole};
    const RetainerRecord retainer{whole};
    const AdvanceBillingRecord advance{whole};
    const BillingHistoryRecord history{whole};
    const EstimateRecord estimate{whole};
    const BilledQuoteView billed_quote{whole};
    const JobMasterTrailer trailer{whole};
};

enum class LogAction : char { added = 'A', changed_from = 'F', changed_to = 'T', deleted = 'D' };

// JCLOG and the station id: what that station did to JCMASTER.
struct AuditLogRecord : Layout {
    using Layout::Layout;
    // One column for the action, 185 for the image and one for the flag.
    static constexpr std::size_t length = 187;

    const Field log_action = at(1, 1);
    // Starts in column 2, so each master column stands one further on: the record type, column 12
    // there, is column 13 here.
    const Field master_image = at(2, 185);
    const Field log_flag = at(187, 1);  // always stored blank
};

// JCTIMADJ: changes to time charges that were already posted.
struct TimeAdjustmentRecord : Layout {
    using Layout::Layout;
    // The action and the image: 1 + 137.
    static constexpr std::size_t length = 138;

    const Field adjust_action = at(1, 1);
    // Has room for master columns 1 to 137, the header and the whole time charge, but not for the
    // trailer.
    const Field time_image = at(2, 137);
};

}  // namespace jc
