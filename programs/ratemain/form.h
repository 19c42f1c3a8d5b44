// The forms of the two modes. Their fields lie on the JCRATES buffer; what a mode does not show stays as it is.
#pragma once

#include "shell/form.h"

namespace jc::ratemain {

// Each mode's value is its option word, and the number of its page text.
enum class RateMode { employee_rates = 1, category_defaults = 2 };

// The field that plays each part in a mode's form; 0 where the mode has none.
struct FieldRoles {
    int second_rate() const { return first_rate + 1; }
    int third_rate() const { return first_rate + 2; }

    int client = 0;
    int employee = 0;
    int category = 0;
    int job = 0;
    int markup = 0;
    int first_rate = 0;
    int status = 0;
};

FieldRoles field_roles(RateMode mode);
FormDefinition ratemain_form(RateMode mode, const RateRecord& record);

}  // namespace jc::ratemain
