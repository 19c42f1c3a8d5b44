// The names that a program shows beside one-letter codes such as sources and statuses.
#pragma once

#include <span>
#include <string_view>

#include "runtime/field.h"

namespace jc {

struct LetterName {
    char letter;
    std::string_view name;
};

// Empty for a letter that is not in the table.
inline std::string_view name_of(Field code, std::span<const LetterName> table) {
    for (const auto& [letter, name] : table) {
        if (letter == code.letter()) return name;
    }
    return {};
}

}  // namespace jc
