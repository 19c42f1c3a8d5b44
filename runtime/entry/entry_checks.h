// Checking what was typed and bringing it into the form in which it is stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/entry/field_spec.h"

namespace jc {

struct EntryFormat {
    FieldType type;
    int length;
    int decimals = 0;
    bool right_justify = false;
    bool zero_fill = false;
};

// The entry as it is stored, or nothing when it is invalid; its own results pass unchanged. Blank is valid.
// A number is an optional minus, digits and at most one point, rounded or padded to the decimal count. It is invalid
// if it does not fit, or has a fraction where the count is 0. Text is justified and filled only when all digits.
std::optional<std::string> normalize_entry(std::string_view entry, const EntryFormat& format);

// The two digits of a month, day or year, or nothing when it is out of range or below the field's minimum. At the
// year of a whole date, the day must exist in that month. A blank part is valid.
std::optional<std::string> check_date_part(std::string_view entry, const FieldTable& fields, int field_no);

// Ends each value of `length` characters with a 0 character, so that an entry can be searched for whole.
// A list that is already prepared stays as it is.
std::string allowed_list(std::string_view values, int length);
bool is_allowed(std::string_view entry, std::string_view prepared_list);

// February has 29 days in every year divisible by 4.
int days_in_month(int year, int month);

}  // namespace jc
