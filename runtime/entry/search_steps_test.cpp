/*
 * Checks the criteria built from a small record, and a search that runs until an Esc among the
 * keys typed ahead stops it. The second test also checks that a starting direction serves for one
 * step only.
 */
#include "runtime/entry/search_steps.h"

#include <gmock/gmock.h>

#include "tests/support/operator.h"

namespace jc::test {
namespace {

TEST(SearchSteps, CriteriaAreInCapitalsAndLeaveOutTheStamps) {
    std::string record =
        "ab  "
        "    "
        " 7"
        "03";
    // The windows point into `record`, which must keep its size while they are in use.
    const Field whole(record);
    const FieldTable fields{{FieldType::text, whole.at(1, 4), 5, 1},
                            {FieldType::text, whole.at(5, 4), 6, 1},
                            {FieldType::number, whole.at(9, 2), 7, 1},
                            {FieldType::clock_month, whole.at(11, 2), 8, 1}};
    EXPECT_THAT(build_search_key(fields), testing::ElementsAre("AB", "", " 7", ""));
}

TEST(SearchSteps, EscStopsALongSearchAndTheOtherKeysStayWaiting) {
    const TestSite site;
    std::string typed;
    Operator op(site, [&](Platform& platform) {
        Console console(platform);
        console.wait_any_key();
        SearchSteps steps(console);
        SearchDirection direction = SearchDirection::from_key;
        EXPECT_EQ(steps.search_step(direction), KeyedFileOp::get_ge);
        // The first step has turned from_key into forward, so the same variable now gives
        // get_next.
        EXPECT_EQ(steps.search_step(direction), KeyedFileOp::get_next);
        while (console.timer().count() < 1000 && steps.search_step(direction)) continue;
        // A look falls due after 25 ms, so the waiting Esc must end the search before 50. The 1000
        // above only keeps a failing test from running on.
        EXPECT_LT(console.timer().count(), 50);
        typed = console.read_line(Console::Echo::shown);
        return Ending{};
    });
    op.tick = std::chrono::milliseconds(1);
    // The blank answers wait_any_key. The Esc is taken from between the other keys, and read_line
    // still gets both a and b.
    op.type_ahead(" a<Esc>b\n");
    EXPECT_EQ(typed, "ab");
}

}  // namespace
}  // namespace jc::test
