/*
 * Reads one key at a time: the first byte chooses between a plain character, a UTF-8 character and
 * an escape sequence, and further bytes are fetched from the source only as that choice requires.
 * Where a key ends is sometimes known only from the byte after it. That byte waits in a single
 * slot, so the caller must ask for it with take_left_over before reading on and before the next
 * decode.
 */
#include "runtime/terminal/key_decoder.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/code_page.h"
#include "runtime/text.h"

namespace jc {
namespace {

using namespace keys;

// What follows "ESC [" or "ESC O".
// clang-format off
constexpr std::pair<std::string_view, Key> sequences[] = {
    {"A", up}, {"B", down}, {"C", right}, {"D", left}, {"Z", shift_tab}, {"M", enter},
    {"H", home}, {"1~", home}, {"7~", home}, {"F", end}, {"4~", end}, {"8~", end},
    {"2~", ins}, {"3~", del}, {"5~", page_up}, {"6~", page_down},
    {"P", f1}, {"Q", f2}, {"R", f3}, {"S", f4},
    {"11~", f1}, {"12~", f2}, {"13~", f3}, {"14~", f4}, {"15~", f5}, {"17~", f6},
    {"18~", f7}, {"19~", f8}, {"20~", f9}, {"21~", f10}, {"23~", f11}, {"24~", f12},
    {"[A", f1}, {"[B", f2}, {"[C", f3}, {"[D", f4}, {"[E", f5},
    // Shift stands in for Alt, since many desktops keep Alt-F2 and Alt-F3 for themselves.
    {"1;3Q", alt_f2}, {"1;2Q", alt_f2}, {"3Q", alt_f2}, {"2Q", alt_f2}, {"12;3~", alt_f2}, {"12;2~", alt_f2},
    {"1;3R", alt_f3}, {"1;2R", alt_f3}, {"3R", alt_f3}, {"2R", alt_f3}, {"13;3~", alt_f3}, {"13;2~", alt_f3},
    {"26~", alt_f2}, {"28~", alt_f3},
};
// clang-format on

// The extended code of Alt with a letter is the letter's place on the keyboard.
std::optional<Key> alt_letter(char letter) {
    // Each row has the code of its first letter, and the others count up from there: F is at place
    // 3 of the second row, so Alt-F is 30 + 3 = 33.
    constexpr std::array<std::pair<std::string_view, int>, 3> rows{
        {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}}};
    for (const auto& [letters, first_code] : rows) {
        const std::size_t place = letters.find(upper(letter));
        if (place != std::string_view::npos) return Key::extended_key(first_code + static_cast<int>(place));
    }
    return std::nullopt;
}

}  // namespace

Key KeyDecoder::decode(char first) {
    switch (first) {
        case '\x1B': return after_escape();
        case '\n': return enter;
        case '\x7F': return backspace;
        case '\0': return unknown;
        default: return character(first);
    }
}

std::optional<char> KeyDecoder::take_left_over() {
    return std::exchange(left_over_, std::nullopt);
}

// Silence after the Esc byte is what makes it the Esc key. A capital O opens a sequence before the
// letters are tried, so only a small o can arrive as Alt-O. In ESC ESC the second byte is kept, to
// begin a key of its own.
Key KeyDecoder::after_escape() {
    const auto next = source_();
    if (!next) return esc;
    if (*next == '[' || *next == 'O') return control_sequence();
    if (*next == '\t') return shift_tab;  // the Linux console
    if (const auto key = alt_letter(*next)) return *key;
    left_over_ = next;
    return esc;
}

Key KeyDecoder::control_sequence() {
    std::string sequence;
    while (const auto byte = source_()) {
        // A new Esc means that the sequence was broken off; it belongs to the next key.
        if (*byte == '\x1B') {
            left_over_ = byte;
            break;
        }
        sequence += *byte;
        // Digits and semicolons lie below '@', so 1;5C ends at the C. A first '[' does not end it,
        // because the Linux console sends another letter after it, as in [[A. The size limit keeps
        // an endless sequence from holding the loop.
        const bool last = (*byte >= '@' && sequence != "[") || *byte == '$' || *byte < ' ';
        if (last || sequence.size() > 32) break;
    }
    for (const auto& [known, key] : sequences) {
        if (known == sequence) return key;
    }
    return unknown;
}

Key KeyDecoder::character(char first) {
    if (static_cast<unsigned char>(first) < 0x80) return Key::character(first);
    std::string sequence(1, first);
    // A byte that does not continue the character is handed back: after C3 0D the broken character
    // is unknown, and the 0D still acts as Enter.
    while (std::ssize(sequence) < utf8_length(first)) {
        const auto byte = source_();
        if (!byte || (*byte & 0xC0) != 0x80) {
            left_over_ = byte;
            return unknown;
        }
        sequence += *byte;
    }
    // The glyphs of the control codes are left out: a typed arrow sign must not act as Esc.
    const auto byte = byte_of(decode_utf8(sequence));
    return byte && static_cast<unsigned char>(*byte) >= 0x80 ? Key::character(*byte) : unknown;
}

}  // namespace jc
