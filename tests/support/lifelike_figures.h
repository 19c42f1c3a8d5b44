// Figures as an operator types them, from a seeded stream: quarter and tenth hours, rates such as 18.75 and 33.33,
// amounts with odd cents. Beside them, what they come to in whole cents, worked out with integers alone, so that a
// test can hold what a program stores against it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace jc::test {

// A number of hundredths: cents of an amount or a rate, hundredths of an hour or of a percent.
using Hundredths = std::int64_t;

class LifelikeFigures {
public:
    explicit LifelikeFigures(unsigned seed) : engine_(seed) {}

    // 0 to `count` - 1.
    int below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool one_in(int count) { return below(count) == 0; }

    // A quarter or a tenth of an hour up to ten hours, written as operators write it (.75, 2.5, 3); now and then
    // below zero where a correction may take hours back.
    std::string hours(bool negatives = false);
    // An hourly rate, often one of the awkward ones.
    std::string rate();
    // Up to `whole` currency units, mostly with odd cents; now and then below zero.
    std::string amount(int whole, bool negatives = false);
    // A percent with up to two decimals, such as 17.5 or 8.33.
    std::string percent();

private:
    std::mt19937 engine_;
};

// The hundredths of a typed figure such as "-1.5" or " 12.34"; blank is 0.
Hundredths hundredths_of(std::string_view figure);

// Hours times a rate to the cent, a half cent going up (towards the next higher cent, also below zero).
Hundredths cents_of_product(Hundredths hours, Hundredths rate);
// An amount times a percent to the cent, likewise.
Hundredths cents_of_share(Hundredths amount, Hundredths percent);

// An optional minus, the whole part, a point and two digits: -12.50.
std::string money_text(Hundredths cents);
// Without forced decimals or a leading zero: 9.38, 66.6, 25, .5.
std::string number_text(Hundredths cents);

}  // namespace jc::test
