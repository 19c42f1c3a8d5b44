/*
 * Pins down how numbers become text and text becomes numbers, then how a field stores text inside
 * a record and how bytes map to glyphs. Most of the number tests walk a table of inputs and
 * expected results; the stored-amount test sweeps a range of cents and checks the round trip
 * instead. The last two tests use a plain string as the record, and turn bytes into UTF-8 and
 * back.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

#include "runtime/code_page.h"
#include "runtime/field.h"
#include "tests/support/faults.h"

namespace jc::test {
namespace {

// A carry out of the cents has to reach the whole part: 99.999 gives 100.00. A negative amount
// keeps its minus even when both parts round to zero, so -0.001 gives -0.00.
TEST(Text, MoneyText) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {2, "2.00"},
        {1234.5, "1234.50"},
        {1.35, "1.35"},
        {-50, "-50.00"},
        {0.1 + 0.2, "0.30"},
        {0.996, "1.00"},
        {99.999, "100.00"},
        {-1.006, "-1.01"},
        {-0.001, "-0.00"},
        // Halves go down, as they have in the amounts already stored.
        {12.345, "12.34"},
        {0.995, "0.99"},
        {0.125, "0.12"},
        // Here the whole part and the cents would round different ways.
        {1048575.995, "1048575.99"},
        {8388608.995, "8388609.00"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(fn_money_text(amount), text);
}

TEST(Text, AStoredAmountSurvivesBeingReadAndStoredAgain) {
    // Steps by one cent up to 200.00 and by 499.99 from there, which reaches nine digits without
    // trying each amount. The last step overshoots by less than 50,000, well inside an int.
    for (int cents = 1; cents <= 999'999'999; cents += cents < 20'000 ? 1 : 49'999) {
        const std::string text = std::to_string(cents / 100) + "." + zero_filled(cents % 100, 2);
        ASSERT_EQ(fn_money_text(number_value("  " + text)), text);
        ASSERT_EQ(fn_money_text(number_value("-" + text)), "-" + text);
    }
}

TEST(Text, NumberText) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {-12, "-12"},
        {0, "0"},
        {-0.0, "0"},
        {1200, "1200"},
        {12.5, "12.5"},
        {0.05, ".05"},
        {-0.5, "-.5"},
        {0.1 + 0.2, ".3"},
        {2.0 / 3, ".6666666666666666"},
        // A cost to the cent, and a sum, read as they were typed.
        {938 / 100.0, "9.38"},
        {6660 / 100.0, "66.6"},
        {4.1 * 2, "8.2"},
        {1e17 / 3, "33333333333333330"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(fn_number_text(number), text);
}

TEST(Text, NumberValueReadsWhatATextBeginsWith) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {"   ", 0},   {"  12.50", 12.5}, {"-  7", -7},   {"+3", 3}, {"-.5", -0.5},
        {"0012", 12}, {"12AB", 12}, {"AB12", 0},       {"1.2.3", 1.2}, {"-", 0},  {"nan", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(number_value(text), number) << text;
}

TEST(Text, AFieldStoresWithinItsWindowAndNeverCutsANumber) {
    std::string record = "<......>";
    const Field field = Field(record).at(2, 6);
    field.set("Copywriting");
    EXPECT_EQ(record, "<Copywr>");
    // The source is a part of the target itself, so the two overlap; "pywr" must arrive whole,
    // with blanks behind it.
    field.set(field.at(3, 4));
    EXPECT_EQ(record, "<pywr  >");
    EXPECT_TRUE(field.set_right("1.50"));
    EXPECT_EQ(record, "<  1.50>");
    // Seven characters do not fit the window of six. The field is left blank, since a number cut
    // short would read as another amount.
    EXPECT_FALSE(field.set_right("1000.00"));
    EXPECT_EQ(record, "<      >");
    EXPECT_TRUE(raises(ErrorNumber::bad_call, "", [&] { field.at(4, 4); }));
}

TEST(Text, EveryByteHasAGlyphOfItsOwnAndNoneIsAControlCode) {
    for (int code = 1; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(to_code_page(to_utf8(byte)), byte);
        const char32_t glyph = glyph_of(byte[0]);
        EXPECT_TRUE(glyph >= 0xA0 || (glyph >= 0x20 && glyph < 0x7F)) << code;
    }
    // The euro sign has no place in the code page, FF does not occur in UTF-8, and E2 95 is a
    // sequence cut short; each becomes one question mark.
    EXPECT_EQ(to_code_page("é═€\xFF\xE2\x95"), "\x82\xCD???");
}

}  // namespace
}  // namespace jc::test
