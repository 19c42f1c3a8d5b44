// The files that say how the site bills, and what it hands on to the suite's other modules.
#pragma once

#include "datafiles/layout.h"

namespace jc {

// JCCONTRL: its one record.
struct ProductionControlRecord : Layout {
    using Layout::Layout;
    // Starts count from 1, so the last field, two bytes from 495, ends the record at 496. Bytes 29
    // to 31, 228 to 231, 245 to 248, 270 to 319 and 365 belong to no field but still take up room,
    // so a field cannot be moved up to close a gap.
    static constexpr std::size_t length = 496;

    const Field control_status = at(1, 1);
    const Field retainer_category = at(2, 3);
    const Field time_category_from = at(5, 3);
    const Field time_category_to = at(8, 3);
    const Field service_category_from = at(11, 3);
    const Field service_category_to = at(14, 3);
    const Field expense_category_from = at(17, 3);
    const Field expense_category_to = at(20, 3);
    const Field purchase_category_from = at(23, 3);
    const Field purchase_category_to = at(26, 3);
    // ABENTRY adopts this category when it opens its files, and refuses to run if the category
    // file does not have it.
    const Field advance_category = at(32, 3);
    const Field hours_phrase = at(35, 45);
    const Field due_phrase = at(80, 50);
    const Field discount_phrase = at(130, 67);
    const Field invoice_title = at(197, 25);
    const Field billing_month = at(222, 2);
    // Four digits, of which current_period() drops the first two: 2024 with month 03 gives 2403.
    const Field billing_year = at(224, 4);
    const Field next_serial = at(232, 5);
    const Field custom_format_name = at(237, 8);
    const Field gl_charges_billed = at(249, 7);
    const Field gl_quotes_billed = at(256, 7);
    const Field gl_cancelled_expenses = at(263, 7);
    const Field markup_phrase = at(320, 45);
    const Field months_to_keep = at(366, 2);
    const Field copy_phrase_1 = at(368, 20);
    const Field copy_phrase_2 = at(388, 20);
    const Field copy_phrase_3 = at(408, 20);
    const Field copy_phrase_4 = at(428, 20);
    const Field copy_phrase_5 = at(448, 20);
    const Field gl_cancelled_purchases = at(468, 7);
    const Field gl_quote_overbilling = at(475, 7);
    const Field report_category_cancelled_expenses = at(482, 3);
    const Field report_category_cancelled_purchases = at(485, 3);
    const Field report_category_quote_overbilling = at(488, 3);
    // Two digits here against four in billing_year, so the two cannot be compared as they stand.
    const Field last_billing_year = at(491, 2);
    const Field last_billing_month = at(493, 2);
    const Field last_billing_day = at(495, 2);

    // The billing period as yymm.
    std::string current_period() const { return billing_year.text().substr(2) + billing_month.text(); }
};

// The values are the characters '1' to '5', and rate_key_number() does arithmetic on them, so they
// must stay consecutive and in this order.
enum class RateRecordType : char {
    client_employee = '1',
    job_employee = '2',
    client_category = '3',
    job_category = '4',
    job_category_status = '5',
};

// The key of JCRATES by which records of a type are found.
constexpr int rate_key_number(RateRecordType type) {
    // Types '1' to '4' give keys 0 to 3. Type '5' would give 4 by the same sum, but it shares key
    // 3 with job_category, so a search on that key has to tell the two types apart.
    return type == RateRecordType::job_category_status ? 3 : static_cast<char>(type) - '1';
}

// JCRATES
struct RateRecord : Layout {
    using Layout::Layout;
    // The fields fill the 50 bytes without a gap, so widening one means moving all that follow it.
    static constexpr std::size_t length = 50;

    const Field rate_record_type = at(1, 1);
    const Field client_code = at(2, 4);
    const Field job_number = at(6, 4);
    const Field employee_code = at(10, 3);
    const Field billing_category = at(13, 3);
    const Field markup_percent = at(16, 6);
    const Field rate_1 = at(22, 6);
    const Field rate_2 = at(28, 6);
    const Field rate_3 = at(34, 6);
    const Field default_status = at(40, 1);
    const Field stamp_month = at(41, 2);
    const Field stamp_day = at(43, 2);
    const Field stamp_year = at(45, 2);
    const Field stamp_hour = at(47, 2);
    const Field stamp_minute = at(49, 2);
};

// JCOKJOBS
struct ApprovedJobRecord : Layout {
    using Layout::Layout;
    // The fields end at byte 17, and the last four bytes of the record have no name here.
    static constexpr std::size_t length = 21;

    const Field client_code = at(1, 4);
    const Field job_number = at(5, 4);
    const Field approved_by = at(9, 3);
    const Field approved_year = at(12, 2);
    const Field approved_month = at(14, 2);
    const Field approved_day = at(16, 2);
};

// JCTAX
struct TaxRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 57;

    const Field tax_id = at(1, 1);
    const Field tax_description = at(2, 25);
    const Field gl_account = at(27, 7);
    const Field tax_rate = at(34, 6);
    const Field subject_to = at(40, 18);
};

// WTPOST.DAT: billed advances, for professional reporting.
struct PostingRecord : Layout {
    using Layout::Layout;
    // Bytes 28 to 35 and 37 to 46 have no field. The two bytes of line_end count in the 48, so
    // record n, from 0, begins at byte 48 * n of the file.
    static constexpr std::size_t length = 48;

    const Field client_code = at(1, 4);
    const Field job_number = at(5, 4);
    const Field post_year = at(9, 2);
    const Field post_month = at(11, 2);
    const Field report_category = at(13, 3);
    const Field post_amount = at(16, 12);
    const Field post_code = at(36, 1);
    const Field line_end = at(47, 2);
};

// VNIDX: how to make each keyed file.
struct FileDictionaryEntry : Layout {
    using Layout::Layout;
    // The 80 key elements of 4 bytes run from byte 36 to byte 355, which leaves the last 24 bytes
    // without a name.
    static constexpr std::size_t length = 379;

    const Field dictionary_name = at(1, 8);
    const Field page_size = at(9, 4);     // the record length
    const Field create_flag = at(13, 1);  // "Y" allows duplicate keys

    // For each key its number of segments, then a start and a length for each; a count of 0 ends the list.
    static constexpr int key_definition_count = 80;
    // Elements count from 0 to key_definition_count - 1: element 0 is at byte 36 and element 79 at
    // byte 352. A key of two segments takes five elements, its count and two pairs, so the next
    // key's count is found by walking the list and not by multiplying.
    Field key_definition(int element) const { return at(36 + 4 * static_cast<std::size_t>(element), 4); }
};

}  // namespace jc
