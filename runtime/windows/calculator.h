// The pop-up on the two hot keys: a one-line calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/console.h"

namespace jc {

// The value of a sum such as "7.5*40" or "(2+3)/4", to six decimals at most; nothing when it has none.
std::optional<std::string> calculate(std::string_view sum);

// Offers `value` if it is a number. Enter hands the result back, Esc nothing.
std::optional<std::string> hotkey_popup(Console& console, Colors colors, std::string_view value);

}  // namespace jc
