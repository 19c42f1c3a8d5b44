// The shell's own checks of an entry against its field's definition, ahead of any rule of the program.
#pragma once

#include <string>
#include <string_view>

#include "runtime/entry/field_spec.h"

namespace jc {

enum class Validity { valid, invalid, required_but_empty };

struct Validation {
    Validity validity;
    std::string text;  // what is stored: the entry in its normal form where it has one
};

// In a search nothing is required, and the parts of a date are plain numbers.
Validation validate_field(const FieldTable& fields, int field_no, std::string_view entry, bool searching = false);

}  // namespace jc
