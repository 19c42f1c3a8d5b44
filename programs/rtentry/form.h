// The form of a retainer, laid on the JCMASTER buffer.
#pragma once

#include "charges/charge_file.h"

namespace jc::rtentry {

// After the client, job and category.
enum FieldNumbers : int {
    serial_field = 4,
    description_field,
    amount_field,
    first_month_field,
    first_year_field,
    last_month_field,
    last_year_field,
    billed_field,
    first_stamp_field,
};

FormDefinition rtentry_form(const JobMasterRecord& record);

}  // namespace jc::rtentry
