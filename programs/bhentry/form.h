// The form of a billing history, laid on the JCMASTER buffer.
#pragma once

#include "charges/charge_file.h"

namespace jc::bhentry {

// After the client, job and category.
enum FieldNumbers : int {
    serial_field = 4,
    jtd_hours_field = 6,
    last_hours_field = 13,
    previous_hours_field = 20,
    first_stamp_field = 22,
};

constexpr int hours_fields[] = {jtd_hours_field, last_hours_field, previous_hours_field};

FormDefinition bhentry_form(const JobMasterRecord& record);

}  // namespace jc::bhentry
