// Code page 437, in which the screen and all records are kept, to and from Unicode. Every byte has a glyph.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jc {

char32_t glyph_of(char byte);
std::optional<char> byte_of(char32_t glyph);

// A character outside the code page becomes "?".
std::string to_code_page(std::string_view utf8);
std::string to_utf8(std::string_view text);

// How many bytes the UTF-8 sequence has that begins with `first_byte`; 1 when none can.
int utf8_length(char first_byte);
// The character of one whole, non-empty sequence; U+FFFD when it is malformed.
char32_t decode_utf8(std::string_view sequence);

}  // namespace jc
