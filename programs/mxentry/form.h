// The form of a miscellaneous expense. Its fields lie on the JCMASTER buffer, so the record is built in place.
#pragma once

#include "charges/charge_file.h"

namespace jc::mxentry {

// After the client, job and category.
enum ChargeFieldNumbers : int {
    source_field = 4,
    employee_field,
    month_field,
    day_field,
    year_field,
    period_month_field,
    period_year_field,
    description_field,
    amount_field,
    po_field,
    vendor_field,
    invoice_field,
    status_field,
    reason_field,
    report_category_field,
    serial_field,
    first_stamp_field,
};

// Where the names and notes beside the fields begin.
constexpr int lookup_column = 36;

FormDefinition mxentry_form(const JobMasterRecord& record);

}  // namespace jc::mxentry
