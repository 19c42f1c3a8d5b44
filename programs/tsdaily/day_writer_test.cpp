// The words after a day's save stopped half-way: which lines are stored, and which are to be entered again.
#include <gmock/gmock.h>

#include "programs/tsdaily/day_writer.h"

namespace jc::tsdaily {
namespace {

// Compares whole texts, so the two spaces between sentences, the choice of "was" or "were" and the
// closing advice are all checked along with the numbers.
TEST(DayAftermath, NamesTheLinesStoredAndNotStoredInRuns) {
    struct Case {
        const DayWords& words;
        std::vector<std::size_t> done;
        std::string_view under_way;
        std::vector<std::size_t> not_done;
        std::string_view told;
    };
    // The first case has lines not done but nothing stored, and so expects no text. The third has
    // no finished line either, yet its line under way is stored, which is enough for a full
    // account. The fourth leaves nothing to do and expects the other advice.
    const Case cases[] = {
        {saving_lines, {}, "", {1, 2}, ""},
        {saving_lines,
         {1, 2, 3, 5},
         "",
         {6, 7, 9},
         "Lines 1 to 3 and 5 of the day were written.  Lines 6, 7 and 9 were not written.  Check the day before you "
         "enter them again."},
        {saving_lines,
         {},
         "Line 1 was written.  Its log entry was not written.",
         {2},
         "Line 1 was written.  Its log entry was not written.  Line 2 was not written.  Check the day before you "
         "enter them again."},
        {saving_lines,
         {1, 2},
         "Line 3 was written.  Its log entry was written too.",
         {},
         "Lines 1 and 2 of the day were written.  Line 3 was written.  Its log entry was written too.  Do not enter it "
         "again."},
        {deleting_lines,
         {4},
         "",
         {5, 6, 7, 8},
         "Line 4 of the day was deleted.  Lines 5 to 8 were not deleted.  Check "
         "the day."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(day_aftermath(c.words, c.done, c.under_way, c.not_done), c.told);
    }
}

}  // namespace
}  // namespace jc::tsdaily
