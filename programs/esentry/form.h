// The form of an estimate, laid on the JCMASTER buffer.
#pragma once

#include "charges/charge_file.h"

namespace jc::esentry {

// After the client, job and category.
enum FieldNumbers : int {
    serial_field = 4,
    first_stamp_field,
    amount_field = 10,
    hours_field,
};

FormDefinition esentry_form(const JobMasterRecord& record);

}  // namespace jc::esentry
