// The form of an outside purchase. Its fields lie on the JCMASTER buffer, so the record is built in place.
#pragma once

#include "charges/charge_file.h"

namespace jc::opentry {

// After the client, job and category.
enum ChargeFieldNumbers : int {
    source_field = 4,
    po_field,
    invoice_field,
    month_field,
    day_field,
    year_field,
    period_month_field,
    period_year_field,
    vendor_field,
    description_field,
    net_field,
    markup_field,
    status_field,
    net_category_field,
    markup_category_field,
    reason_field,
    discount_field,
    discount_month_field,
    discount_day_field,
    discount_year_field,
    serial_field,
    first_stamp_field,
};

// Where the names and notes beside the fields begin.
constexpr int lookup_column = 38;
constexpr int date_note_column = 36;

FormDefinition opentry_form(const JobMasterRecord& record);

}  // namespace jc::opentry
