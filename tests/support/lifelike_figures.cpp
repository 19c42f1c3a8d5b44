/*
 * Draws figures as text from a seeded stream and works out, in whole numbers, what they come to. A
 * figure goes out as typed text, comes back through `hundredths_of`, and is then multiplied and
 * rounded in hundredths, so binary fractions play no part. Both roundings rest on one floor
 * division.
 */
#include "tests/support/lifelike_figures.h"

#include <cstdlib>

#include "runtime/text.h"

namespace jc::test {
namespace {

// Division in C++ cuts towards zero, so a negative result may be one too high: -250 / 100 gives
// -2, and as -200 is above -250 it becomes -3. The divisor must be positive.
Hundredths floor_divided(Hundredths dividend, Hundredths divisor) {
    const Hundredths quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

std::string with_point(Hundredths hundredths, bool leading_zero) {
    const Hundredths whole = std::llabs(hundredths) / 100;
    // The sign is written by itself because the whole part of -50 is 0, which would lose it.
    std::string text = hundredths < 0 ? "-" : "";
    if (whole != 0 || leading_zero) text += std::to_string(whole);
    return text + "." + zero_filled(static_cast<int>(std::llabs(hundredths) % 100), 2);
}

}  // namespace

std::string LifelikeFigures::hours(bool negatives) {
    const Hundredths hundredths = one_in(2) ? 25 * (1 + below(40)) : 10 * (1 + below(100));
    const Hundredths signed_hundredths = negatives && one_in(6) ? -hundredths : hundredths;
    std::string text = number_text(signed_hundredths);
    if (text.starts_with('.') && one_in(2)) text.insert(0, "0");
    return text;
}

std::string LifelikeFigures::rate() {
    constexpr std::string_view awkward[] = {"18.75",  "33.33", "47.50", "62.15", "12.5",  "99.99",
                                            "142.86", "27.45", "66.67", "38.1",  "71.25", "9.99"};
    if (one_in(2)) return std::string(awkward[below(std::size(awkward))]);
    return money_text(1000 + below(19000));
}

std::string LifelikeFigures::amount(int whole, bool negatives) {
    Hundredths cents = below(whole * 100) + 1;
    // Three in four multiples of five cents move up by one, 12.50 to 12.51.
    if (cents % 5 == 0 && !one_in(4)) ++cents;  // mostly odd cents
    return money_text(negatives && one_in(4) ? -cents : cents);
}

std::string LifelikeFigures::percent() {
    constexpr std::string_view usual[] = {"17.5", "8.33", "12.25", "15", "6.67", "22.5", "33.33", "4.75"};
    if (one_in(2)) return std::string(usual[below(std::size(usual))]);
    return number_text(1 + below(4000));
}

// Takes digits unchecked. Decimals after the second are dropped, not rounded.
Hundredths hundredths_of(std::string_view figure) {
    figure = trim(figure);
    const bool negative = figure.starts_with('-');
    if (negative) figure.remove_prefix(1);
    Hundredths whole = 0;
    Hundredths fraction = 0;
    int fraction_digits = 0;
    bool after_point = false;
    for (const char c : figure) {
        if (c == '.') {
            after_point = true;
        } else if (!after_point) {
            whole = whole * 10 + (c - '0');
        } else if (fraction_digits < 2) {
            fraction = fraction * 10 + (c - '0');
            ++fraction_digits;
        }
    }
    // "1.5" has read 5 as its fraction and needs the padding to 50 to come to 150.
    for (; fraction_digits < 2; ++fraction_digits) fraction *= 10;
    const Hundredths hundredths = whole * 100 + fraction;
    return negative ? -hundredths : hundredths;
}

Hundredths cents_of_product(Hundredths hours, Hundredths rate) {
    // 2.75 hours at 18.75 is 275 * 1875 = 515625; with 50 added, the division gives 5156, or
    // 51.56.
    return floor_divided(hours * rate + 50, 100);
}

Hundredths cents_of_share(Hundredths amount, Hundredths percent) {
    return floor_divided(amount * percent + 5000, 10000);
}

std::string money_text(Hundredths cents) {
    return with_point(cents, true);
}

std::string number_text(Hundredths cents) {
    // Stripping would leave nothing of ".00".
    if (cents == 0) return "0";
    std::string text = with_point(cents, false);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace jc::test
