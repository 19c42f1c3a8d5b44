/*
 * Turns a script written as text into the keys that a program reads. One table ties each name to
 * its key and to the bytes a terminal sends, and both `named_keys` and `parse_keys` use it, so a
 * test that walks the table meets exactly the names that the parser knows. `entered` builds
 * scripts for that parser.
 */
#include "tests/support/key_script.h"

#include <algorithm>
#include <string>

#include "runtime/code_page.h"

namespace jc::test {
namespace {

using namespace keys;

// clang-format off
constexpr NamedKey key_table[] = {
    {"\n", enter, "\r"}, {"<Esc>", esc, "\x1B"}, {"<Tab>", tab, "\t"}, {"<Shift-Tab>", shift_tab, "\x1B[Z"},
    {"<Backspace>", backspace, "\x7F"}, {"<Ins>", ins, "\x1B[2~"}, {"<Del>", del, "\x1B[3~"},
    {"<Up>", up, "\x1B[A"}, {"<Down>", down, "\x1B[B"}, {"<Right>", right, "\x1B[C"}, {"<Left>", left, "\x1B[D"},
    {"<Home>", home, "\x1B[H"}, {"<End>", end, "\x1B[F"}, {"<PgUp>", page_up, "\x1B[5~"}, {"<PgDn>", page_down, "\x1B[6~"},
    {"<F1>", f1, "\x1BOP"}, {"<F2>", f2, "\x1BOQ"}, {"<F3>", f3, "\x1BOR"}, {"<F4>", f4, "\x1BOS"},
    {"<F5>", f5, "\x1B[15~"}, {"<F6>", f6, "\x1B[17~"}, {"<F7>", f7, "\x1B[18~"}, {"<F8>", f8, "\x1B[19~"},
    {"<F9>", f9, "\x1B[20~"}, {"<F10>", f10, "\x1B[21~"}, {"<F12>", f12, "\x1B[24~"},
    {"<Alt-F2>", alt_f2, "\x1B[1;3Q"}, {"<Alt-F3>", alt_f3, "\x1B[1;3R"},
    {"<Ctrl-D>", ctrl_d, "\x04"}, {"<Alt-D>", alt_d, "\x1B" "d"}, {"<Alt-C>", alt_c, "\x1B" "c"},
};
// clang-format on

}  // namespace

std::span<const NamedKey> named_keys() {
    return key_table;
}

std::vector<Key> parse_keys(std::string_view script) {
    std::vector<Key> parsed;
    while (!script.empty()) {
        // The closing bracket is part of the name, so "<F1>" does not match the start of "<F10>".
        const auto* named = std::find_if(std::begin(key_table), std::end(key_table),
                                         [&](const NamedKey& known) { return script.starts_with(known.name); });
        const bool is_named = named != std::end(key_table);
        // A name that is not in the table is no error: "<F11>" becomes five character keys,
        // beginning with "<".
        const std::string_view taken = is_named ? named->name : script.substr(0, utf8_length(script.front()));
        parsed.push_back(is_named ? named->key : Key::character(to_code_page(taken).front()));
        script.remove_prefix(taken.size());
    }
    return parsed;
}

// An empty entry adds just the Enter, which leaves that field as it stands.
std::string entered(std::initializer_list<std::string_view> entries) {
    std::string keys;
    for (const std::string_view entry : entries) keys.append(entry).append("\n");
    return keys;
}

}  // namespace jc::test
