// The form of an advance, laid on the JCMASTER buffer.
#pragma once

#include "charges/charge_file.h"

namespace jc::abentry {

// After the client, job and category.
enum FieldNumbers : int {
    serial_field = 4,
    first_stamp_field,
    description_field = 10,
    month_field,
    day_field,
    year_field,
    amount_field,
    billed_field,
    applied_field,
};

FormDefinition abentry_form(const JobMasterRecord& record);

}  // namespace jc::abentry
