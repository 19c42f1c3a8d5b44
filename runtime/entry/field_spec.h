// One field of a form: where it stands, what may be typed into it, and the place that holds its value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/field.h"

namespace jc {

enum class FieldType {
    text = 1,
    number = 2,
    month = 3,
    day = 4,
    year = 5,
    display = 6,  // shown, never typed
    clock_month = 7,
    clock_day = 8,
    clock_year = 9,
    clock_hour = 10,
    clock_minute = 11,
};

constexpr bool is_typed(FieldType type) {
    return type <= FieldType::year;
}
constexpr bool is_date_part(FieldType type) {
    return type >= FieldType::month && type <= FieldType::year;
}
constexpr bool is_clock(FieldType type) {
    return type >= FieldType::clock_month;
}

// The short words in which form tables are written: `using namespace form_words`.
namespace form_words {
using enum FieldType;
constexpr unsigned req = 1;    // required
constexpr unsigned caps = 2;   // upper case
constexpr unsigned zero = 4;   // zero fill
constexpr unsigned right = 8;  // right justify
constexpr unsigned calc = 16;  // computed by its rule when left blank; only then is it required
}  // namespace form_words

// What most lines of a form table leave out.
struct FieldOptions {
    int page = 0;
    int length = 0;  // on the screen, when that is less than the value's width
    int decimals = 0;
    std::string preset;  // the default value; "??" in a date part is today's
    std::string min;
    std::string max;
    std::string allowed;
};

// The maximum of a field that has none.
constexpr std::string_view no_bound = "\xFF";

struct FieldSpec {
    FieldSpec(FieldType type, Field place, int row, int column, unsigned flags = 0, FieldOptions options = {});

    // A text field with decimals takes its entry unseen.
    bool hidden() const { return field_type == FieldType::text && decimals != 0; }

    int page;
    FieldType field_type;
    int length;
    int row;  // 0: never painted
    int column;
    bool required;
    int decimals;  // negative: as many as are typed, else this many
    bool upper_case;
    bool zero_fill;
    bool right_justify;
    bool computed;
    std::string default_value;
    std::string min_value;
    std::string max_value;
    std::string allowed_values;

    Field value;
    std::string previous_value;  // as the last completed pass left it; F10 offers it
};

// A form's fields. Field numbers count from 1, so field n is element n - 1.
using FieldTable = std::vector<FieldSpec>;

}  // namespace jc
