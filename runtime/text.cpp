/*
 * Trims, pads and tests text, and converts between text and numbers. Blank means the space
 * character alone; tabs are left as they are. Money is written in two halves, whole part and
 * cents, which both add the same half cent to the amount without its sign, so that a carry from
 * the cents reaches the whole part.
 */
#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace jc {
namespace {

// Single precision on purpose: a hair below half a cent.
constexpr double half_cent = static_cast<double>(0.005F);

}  // namespace

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string_view trim_right(std::string_view text) {
    // With nothing but blanks the search gives npos, and adding 1 wraps it to 0, which leaves an
    // empty text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return trim_right(text);
}

// Also cuts: ABCDE at width 3 becomes ABC.
std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    result.resize(width, ' ');
    return result;
}

// A number wider than the width stays whole: at width 3, 7 gives 007 and 1234 gives 1234.
std::string zero_filled(int number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper(c);
    return result;
}

// True for an empty text.
bool all_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), is_digit);
}

bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// Blanks go even from the middle, so "1 234" is 1234. The plus is dropped because from_chars does
// not accept one, and the cut at the first foreign character keeps words such as inf from being
// read as numbers. Text without a number at its front gives 0.
double number_value(std::string_view text) {
    std::string number(text);
    std::erase(number, ' ');
    if (number.starts_with('+')) number.erase(0, 1);
    number.resize(std::min(number.size(), number.find_first_not_of("-.0123456789")));
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return value;
}

int whole_value(std::string_view text) {
    // Halves go to the even neighbour in the default rounding mode, 2.5 to 2 and 3.5 to 4. The
    // clamp comes before the cast, which is undefined for values outside int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(number_value(text)), INT_MIN, INT_MAX));
}

bool fn_is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string fn_number_text(double x) {
    if (x == 0 || !std::isfinite(x)) return "0";
    std::array<char, 32> buffer{};
    // The shortest digits that read back as x, so that 9.38 is written 9.38 and not 9.380000000000001; a number
    // that needs more than 16 of them is rounded to 16.
    std::string scientific(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(x),
                                                        std::chars_format::scientific)
                                              .ptr);  // d.ddde+xx
    // Sixteen digits and the point take 17 characters, so a later e means a seventeenth digit.
    if (scientific.find('e') > 17) {
        scientific.assign(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(x),
                                                       std::chars_format::scientific, 15)
                                             .ptr);
    }
    const std::size_t exponent = scientific.find('e');
    // The number of digits before the point. 1.2345e+03 has 4 and gives 1234.5; 1.2e+03 is filled
    // up to 1200; 5e-02 has -1, so one zero follows the point: .05.
    const int whole_digits = std::stoi(scientific.substr(exponent + 1)) + 1;

    std::string digits = scientific.substr(0, exponent);
    std::erase(digits, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    if (whole_digits <= 0) {
        digits = "." + std::string(-whole_digits, '0') + digits;
    } else if (whole_digits < std::ssize(digits)) {
        digits.insert(whole_digits, ".");
    } else {
        digits.resize(whole_digits, '0');
    }
    return x < 0 ? "-" + digits : digits;
}

// 2.996 becomes 3.001 and gives 3, while 2.99 stays at 2.
std::string fn_whole_text(double x) {
    return fn_number_text(std::trunc(x + half_cent));
}

// The 1 in front keeps a leading zero of the cents: 5.07 becomes about 1.075, then 107.5, and the
// two characters after the 1 are 07. As half_cent is slightly too small, an exact half goes down:
// 0.125 gives 12.
std::string fn_money_cents(double x) {
    const double one_and_fraction = (1 + x) + (half_cent - std::floor(x + half_cent));
    // In the millions this sum can round the other way from the whole part's, and so fall outside 1 to below 2.
    return padded(fn_number_text(std::clamp(one_and_fraction, 1.0, 1.995) * 100), 3).substr(1, 2);
}

// The sign is set apart and the size rounded, so -2.999 becomes -3.00.
std::string fn_money_text(double x) {
    return (x < 0 ? "-" : "") + fn_whole_text(std::abs(x)) + "." + fn_money_cents(std::abs(x));
}

}  // namespace jc
