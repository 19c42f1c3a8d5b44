/*
 * Works out which field comes next from two numberings: a field's number in the table, and its
 * turn in the pass. They differ only in day-first order, where a month and the day after it trade
 * turns. Each search turns the number into a turn, steps through the turns and turns the result
 * back. `date_order_form` changes screen columns alone and leaves the table order, on which
 * `swapped` relies.
 */
#include "runtime/entry/field_order.h"

#include <utility>

namespace jc {
namespace {

// Turns a field number into its turn in the pass, and a turn into its field number.
int swapped(const FieldTable& fields, int number, bool day_first) {
    // The bounds let callers ask about 0 or one past the last field, which come back unchanged.
    const auto is = [&](int n, FieldType type) {
        return n >= 1 && n <= std::ssize(fields) && fields[n - 1].field_type == type;
    };
    // With the month at 2 and the day at 3, 2 gives 3 and 3 gives 2, so the same function converts
    // both ways.
    if (day_first && is(number, FieldType::month) && is(number + 1, FieldType::day)) return number + 1;
    if (day_first && is(number, FieldType::day) && is(number - 1, FieldType::month)) return number - 1;
    return number;
}

// The first typed field, on `page` if one is given, from a turn of the pass on in steps of 1 or -1.
std::optional<int> typed_field_from(const FieldTable& fields, int turn, int step, bool day_first,
                                    std::optional<int> page = std::nullopt) {
    for (; turn >= 1 && turn <= std::ssize(fields); turn += step) {
        const int number = swapped(fields, turn, day_first);
        const FieldSpec& field = fields[number - 1];
        // Without a page the field is compared with its own, which always matches.
        if (is_typed(field.field_type) && field.page == page.value_or(field.page)) return number;
    }
    return std::nullopt;
}

}  // namespace

void date_order_form(FieldTable& fields) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const auto pair_is = [&](FieldType month, FieldType day) {
            return fields[i - 1].field_type == month && fields[i].field_type == day;
        };
        // The stamps change columns here but not turns, as `swapped` looks at typed months and
        // days only.
        if (pair_is(FieldType::month, FieldType::day) || pair_is(FieldType::clock_month, FieldType::clock_day)) {
            std::swap(fields[i - 1].column, fields[i].column);
        }
    }
}

int first_field(const FieldTable& fields, bool day_first) {
    return swapped(fields, 1, day_first);
}

int next_field(const FieldTable& fields, int field_no, ExitState exit_state, bool day_first) {
    const int turn = swapped(fields, field_no, day_first);
    switch (exit_state) {
        case ExitState::up:
        // Display and clock fields are stepped over; at the first typed field the search finds
        // nothing and the number stays.
        case ExitState::left: return typed_field_from(fields, turn - 1, -1, day_first).value_or(field_no);
        case ExitState::page_up:
            // Searches from the first turn, so it lands at the top of the page before, not at its
            // end.
            return typed_field_from(fields, 1, 1, day_first, fields.at(field_no - 1).page - 1).value_or(field_no);
        // Every other way of leaving goes one turn on, F9 and PgDn included. After the last field
        // it gives the table size plus 1.
        default: return swapped(fields, turn + 1, day_first);
    }
}

std::optional<int> nearest_typed_field(const FieldTable& fields, int field_no, bool day_first) {
    const int turn = swapped(fields, field_no, day_first);
    const auto before = typed_field_from(fields, turn - 1, -1, day_first);
    return before ? before : typed_field_from(fields, turn + 1, 1, day_first);
}

}  // namespace jc
