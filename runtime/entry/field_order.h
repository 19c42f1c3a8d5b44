// The order in which a pass visits a form's fields. In day-first order a date runs day, month, year.
#pragma once

#include <optional>

#include "runtime/entry/field_editor.h"
#include "runtime/entry/field_spec.h"

namespace jc {

// Swaps the columns of every month and the day after it, in the stamps too.
void date_order_form(FieldTable& fields);

int first_field(const FieldTable& fields, bool day_first);

// Forward it goes one field at a time, since display and clock fields have rules too, and past the end after the
// last. Backward it goes to the nearest field that can be typed, and PgUp to the first such field of the page
// before; where there is none it stays.
int next_field(const FieldTable& fields, int field_no, ExitState exit_state, bool day_first);

// The closest field before `field_no` that can be typed, else the closest after it.
std::optional<int> nearest_typed_field(const FieldTable& fields, int field_no, bool day_first);

}  // namespace jc
