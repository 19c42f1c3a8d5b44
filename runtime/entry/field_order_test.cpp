/*
 * Walks through a form of eleven fields on three pages and compares the numbers visited, in
 * month-first and day-first order. `walk` repeats `next_field` until it passes the last field or
 * stays where it is. The form mixes whole dates, clock stamps, display fields and a month with
 * only a year after it, so that each kind is met on the way.
 */
#include "runtime/entry/field_order.h"

#include <gmock/gmock.h>

namespace jc::test {
namespace {

using enum FieldType;
using enum ExitState;
using testing::ElementsAre;

// Each field's column is its number.
FieldTable form() {
    FieldTable fields;
    const auto add = [&](int page, std::initializer_list<FieldType> types) {
        for (const FieldType type : types) {
            // The size is read before the field is added, which makes column and number the same.
            fields.push_back({type, Field(), 5, static_cast<int>(fields.size()) + 1, 0, {.page = page}});
        }
    };
    add(0, {display, month, day, year, clock_month, clock_day});  // 1 to 6
    add(1, {display, text, month, year});                         // 7 to 10
    add(2, {number});                                             // 11
    return fields;
}

std::vector<int> walk(int from, ExitState way, bool day_first) {
    const FieldTable fields = form();
    std::vector<int> visited{from};
    // Twenty visits are more than the form needs and stop a walk that would go in circles.
    while (visited.back() <= std::ssize(fields) && visited.size() < 20) {
        const int next = next_field(fields, visited.back(), way, day_first);
        if (next == visited.back()) break;
        visited.push_back(next);
    }
    return visited;
}

TEST(FieldOrder, ForwardVisitsEveryFieldAndEndsPastTheLast) {
    // 12 is one past the last of eleven fields.
    EXPECT_THAT(walk(1, forward, false), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    // Only 2 and 3 change places; the clock fields 5 and 6 keep their turns.
    EXPECT_THAT(walk(1, forward, true), ElementsAre(1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST(FieldOrder, BackwardStopsOnlyWhereSomethingCanBeTyped) {
    // Passes over 7, 6 and 5, which are display and clock fields, and ends at 2 because 1 is a
    // display field.
    EXPECT_THAT(walk(11, up, false), ElementsAre(11, 10, 9, 8, 4, 3, 2));
    EXPECT_THAT(walk(11, left, true), ElementsAre(11, 10, 9, 8, 4, 2, 3));
    EXPECT_THAT(walk(11, page_up, false), ElementsAre(11, 8, 2));
    // On page 0 the day, field 3, has the first typed turn in day-first order.
    EXPECT_THAT(walk(10, page_up, true), ElementsAre(10, 3));

    EXPECT_EQ(nearest_typed_field(form(), 7, false), 4);
    // Nothing comes before field 1, so the search goes forward, where the day has the next turn.
    EXPECT_EQ(nearest_typed_field(form(), 1, true), 3);
}

TEST(FieldOrder, DayFirstSwapsTheColumnsOfDatesAndStampsButNotOfAPeriod) {
    FieldTable fields = form();
    date_order_form(fields);
    std::vector<int> columns;
    for (const FieldSpec& field : fields) columns.push_back(field.column);
    // The month at 9 is followed by a year and keeps its column.
    EXPECT_THAT(columns, ElementsAre(1, 3, 2, 4, 6, 5, 7, 8, 9, 10, 11));

    // Without the display field the form begins with a month, so day-first order starts at field
    // 2.
    fields.erase(fields.begin());
    EXPECT_EQ(first_field(fields, true), 2);
    EXPECT_EQ(first_field(fields, false), 1);
}

}  // namespace
}  // namespace jc::test
