// A key as the programs see it: a code page 437 character, or an extended key with its code.
#pragma once

namespace jc {

struct Key {
    bool extended = false;
    int code = 0;

    static constexpr Key character(char c) { return {false, static_cast<unsigned char>(c)}; }
    static constexpr Key extended_key(int code) { return {true, code}; }

    // The character typed; 0 for an extended key.
    constexpr char letter() const { return extended ? '\0' : static_cast<char>(code); }
    constexpr bool printable() const { return !extended && code >= ' ' && code != 127; }
    constexpr bool operator==(const Key&) const = default;
};

namespace keys {

constexpr Key ctrl_d = Key::character(4);
constexpr Key backspace = Key::character(8);
constexpr Key tab = Key::character(9);
constexpr Key enter = Key::character(13);
constexpr Key esc = Key::character(27);
constexpr Key help = Key::character('?');

// Anything typed that has no place in the code page or the table below. Nothing accepts it.
constexpr Key unknown = Key::extended_key(256);

constexpr Key shift_tab = Key::extended_key(15);
constexpr Key alt_d = Key::extended_key(32);
constexpr Key alt_c = Key::extended_key(46);
constexpr Key f1 = Key::extended_key(59);
constexpr Key f2 = Key::extended_key(60);
constexpr Key f3 = Key::extended_key(61);
constexpr Key f4 = Key::extended_key(62);
constexpr Key f5 = Key::extended_key(63);
constexpr Key f6 = Key::extended_key(64);
constexpr Key f7 = Key::extended_key(65);
constexpr Key f8 = Key::extended_key(66);
constexpr Key f9 = Key::extended_key(67);
constexpr Key f10 = Key::extended_key(68);
constexpr Key home = Key::extended_key(71);
constexpr Key up = Key::extended_key(72);
constexpr Key page_up = Key::extended_key(73);
constexpr Key left = Key::extended_key(75);
constexpr Key right = Key::extended_key(77);
constexpr Key end = Key::extended_key(79);
constexpr Key down = Key::extended_key(80);
constexpr Key page_down = Key::extended_key(81);
constexpr Key ins = Key::extended_key(82);
constexpr Key del = Key::extended_key(83);
constexpr Key alt_f2 = Key::extended_key(105);
constexpr Key alt_f3 = Key::extended_key(106);
constexpr Key f11 = Key::extended_key(133);
constexpr Key f12 = Key::extended_key(134);

}  // namespace keys
}  // namespace jc
