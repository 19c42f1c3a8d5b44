// Texts and the numbers written in them. Every text is code page 437, one byte a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jc {

std::string blanks(std::size_t count);
std::string_view trim(std::string_view text);
std::string_view trim_right(std::string_view text);

// `text` cut or padded with blanks to `width`.
std::string padded(std::string_view text, std::size_t width);

// `number` with leading zeros up to `width`.
std::string zero_filled(int number, std::size_t width);

// Only the letters a to z have capitals.
constexpr char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upper(std::string_view text);

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool all_digits(std::string_view text);
bool contains(std::string_view text, char c);
bool contains(std::string_view text, std::string_view piece);

// The number that `text` begins with, blanks ignored; 0 when it begins with none.
double number_value(std::string_view text);

// `number_value` rounded to the nearest whole number that an int holds.
int whole_value(std::string_view text);

// True for an empty text too.
bool fn_is_blank(std::string_view text);

// The shortest digits that read back as x, at most 16 of them, with no zeros after the last of them or before the
// point: 12, -12, 12.5, .5, 9.38
std::string fn_number_text(double x);

// An optional minus, the whole part, a point and two digits. Stored amounts and the billing side rely on exactly
// this rounding: a half cent that is not exact in binary goes down (12.345 gives 12.34).
std::string fn_money_text(double x);

// The two halves of `fn_money_text`, for an `x` that is not negative.
std::string fn_whole_text(double x);
std::string fn_money_cents(double x);

}  // namespace jc
