// Keys written as text: characters stand for themselves, "\n" for Enter, and a name in angle brackets for that key:
// "<F1>100\n<Up><Esc>". The names are those of `named_keys`.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/key.h"

namespace jc::test {

struct NamedKey {
    std::string_view name;
    Key key;
    std::string_view xterm;  // what a terminal sends for it
};

std::span<const NamedKey> named_keys();
std::vector<Key> parse_keys(std::string_view script);

// Entries for the fields one after another, each ended with Enter: entered({"100", "1"}) is "100\n1\n".
std::string entered(std::initializer_list<std::string_view> entries);

}  // namespace jc::test
