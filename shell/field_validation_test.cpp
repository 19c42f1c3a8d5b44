/*
 * Runs validate_field over tables of cases, each naming a field definition, an entry, the verdict
 * and the text to be stored. One table covers ordinary entry and the other a search, where the
 * same function asks less.
 */
#include "shell/field_validation.h"

#include <gtest/gtest.h>

#include "runtime/entry/entry_checks.h"

namespace jc {
namespace {

using namespace form_words;
using enum Validity;

// One row of a table; `what` labels a failure, and `stored` is the text expected back, even for an
// invalid entry.
struct Case {
    const char* what;
    FieldType type;
    std::size_t width;
    unsigned flags;
    FieldOptions options;
    const char* entry;
    Validity validity;
    const char* stored;
};

void expect_outcomes(std::initializer_list<Case> cases, bool searching) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // validate_field takes only the width of this place, for normalizing, and not its blanks.
        std::string place(c.width, ' ');
        FieldSpec field(c.type, Field(place), 1, 1, c.flags, c.options);
        // This line and the next prepare the field as Form::read_form does. Without no_bound here,
        // an empty maximum would be taken for a real bound.
        if (field.max_value.empty()) field.max_value = no_bound;
        field.allowed_values = allowed_list(field.allowed_values, field.length);
        const Validation result = validate_field({field}, 1, c.entry, searching);
        EXPECT_EQ(result.validity, c.validity);
        EXPECT_EQ(result.text, c.stored);
    }
}

// The bounds are judged on the normalized text, so "500" is stored as "500.00" and still meets the
// maximum of 500. Text bounds compare character by character, which puts "AZ" below "B" and "DA"
// above "D".
TEST(FieldValidation, JudgesAnEntryByItsDefinition) {
    const FieldOptions hours{.decimals = 2, .min = "-99.99", .max = "500"};
    // clang-format off
    expect_outcomes({
        {"required and blank", text, 4, req, {}, "  ", required_but_empty, ""},
        {"left for its rule to compute", number, 6, req | calc, {}, "", valid, ""},
        {"blank is not held to the bounds", number, 3, 0, {.min = "1", .max = "9"}, "", valid, ""},
        {"on the lower bound", number, 6, right, hours, "-99.99", valid, "-99.99"},
        {"on the upper bound", number, 6, right, hours, "500", valid, "500.00"},
        {"above it", number, 6, right, hours, "500.01", invalid, "500.01"},
        {"a bad number is kept as typed", number, 6, right, hours, "1.2.3", invalid, "1.2.3"},
        {"no maximum means no minimum either", number, 3, 0, {.min = "1"}, "0", valid, "0"},
        {"text below its minimum", text, 2, 0, {.min = "B", .max = "D"}, "AZ", invalid, "AZ"},
        {"text above its maximum", text, 2, 0, {.min = "B", .max = "D"}, "DA", invalid, "DA"},
        {"in the allowed list", text, 1, 0, {.allowed = "BH"}, "H", valid, "H"},
        {"not in it", text, 1, 0, {.allowed = "BH"}, "C", invalid, "C"},
        {"a free point keeps one decimal", number, 6, 0, {.decimals = -2}, "1.5", valid, "1.5"},
        {"and four", number, 6, 0, {.decimals = -2}, "1.2345", valid, "1.2345"},
        {"but not five of six places", number, 6, 0, {.decimals = -2}, ".12345", valid, "0.12"},
        {"and gives its count to a whole number", number, 6, 0, {.decimals = -2}, "7", valid, "7.00"},
        {"a display field is never checked", display, 2, req, {}, "  ", valid, "  "},
    }, false);
    // clang-format on
}

// In a search a month skips check_date_part and goes through the number path: "3" is zero-filled
// to "03", and "13" fails only because it exceeds the maximum of 12.
TEST(FieldValidation, ASearchRequiresNothingAndTakesDatePartsAsNumbers) {
    const FieldOptions months{.min = "1", .max = "12"};
    expect_outcomes({{"required and blank", text, 4, req, {}, "", valid, ""},
                     {"a month", month, 2, req | zero | right, months, "3", valid, "03"},
                     {"no month", month, 2, req | zero | right, months, "13", invalid, "13"}},
                    true);
}

}  // namespace
}  // namespace jc
