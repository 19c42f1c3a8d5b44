// The form of a time charge. Its fields lie on the JCMASTER buffer, so the record is built in place.
#pragma once

#include "charges/charge_file.h"

namespace jc::tsjob {

// After the client, job and category.
enum ChargeFieldNumbers : int {
    source_field = 4,
    employee_field,
    month_field,
    day_field,
    year_field,
    description_field,
    hours_field,
    rate_field,
    status_field,
    reason_field,
    report_category_field,
    amount_field,
    serial_field,
    first_stamp_field,
};

// Where the names and notes beside the fields begin.
constexpr int lookup_column = 35;

FormDefinition tsjob_form(const JobMasterRecord& record);

}  // namespace jc::tsjob
