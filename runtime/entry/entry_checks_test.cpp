/*
 * Runs tables of typed entries through the checks and compares the stored form, with one marker
 * text for every refusal. The number and text cases are also fed back in, to show that a stored
 * value passes unchanged. The date cases first write a month and day into a record that the field
 * table looks into, because the check of a year reads them from there.
 */
#include "runtime/entry/entry_checks.h"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

using enum FieldType;

// Stands for an empty optional through `value_or`, so that refusals fit in the same column as the
// stored texts.
constexpr const char* invalid = "(invalid)";

TEST(EntryChecks, NormalizeEntry) {
    // The values are type, length, decimals, right justification and zero fill, in that order.
    constexpr EntryFormat money{number, 7, 2, true}, job{number, 4, 0, true, true}, account{number, 7, 2, true, true};
    constexpr EntryFormat tight{number, 3, 2}, client{text, 4, 0, true, true}, phrase{text, 6};
    // The edge of the field shows in pairs: 999.995 rounds to 1000.00, which just fills seven
    // places, while 9999.995 would need the eight of 10000.00. In `tight`, "0.5" fits as ".50",
    // but "1" would need the four places of 1.00.
    const struct {
        EntryFormat format;
        const char* typed;
        const char* stored;
    } cases[] = {
        {money, "5", "   5.00"},
        {money, " .5 ", "   0.50"},
        {money, "7.", "   7.00"},
        {money, "-007.1", "  -7.10"},
        {money, "1.005", "   1.01"},
        {money, "1.0049", "   1.00"},
        {money, "999.995", "1000.00"},
        {money, "-0.004", "   0.00"},
        {money, "9999.99", "9999.99"},
        {money, "9999.995", invalid},
        {money, "-1000", invalid},
        {money, "-", invalid},
        {money, ".", invalid},
        {money, "1.2.3", invalid},
        {money, "1 2", invalid},
        {money, "5-", invalid},
        {money, "1e3", invalid},
        {money, "1,000", invalid},
        {job, "7", "0007"},
        {job, "7.0", "0007"},
        {job, "7.5", invalid},
        {job, "-7", "-007"},
        {job, "0", "0000"},
        {account, "410", "0410.00"},
        {tight, "0.5", ".50"},
        {tight, "1", invalid},
        {client, "100", "0100"},
        {client, " 1", "0001"},
        {client, "AB", "AB"},
        {client, "1A", "1A"},
        {client, "  ", ""},
        {phrase, "12", "12"},
        {phrase, " Hrs. ", " Hrs."},
        {phrase, "Too long", invalid},
    };
    for (const auto& entry : cases) {
        const auto stored = normalize_entry(entry.typed, entry.format);
        EXPECT_EQ(stored.value_or(invalid), entry.stored) << entry.typed;
        // Refused entries have no stored form to try again.
        if (stored) {
            EXPECT_EQ(normalize_entry(*stored, entry.format), stored);
        }
    }
}

TEST(EntryChecks, DateParts) {
    std::string record(8, ' ');
    const Field whole(record);
    // Each field is two characters of `record`. Field 4 is a year preceded by a day and a year,
    // not a month and day, so it is checked on its own, here with a minimum of 01.
    const FieldTable fields{{month, whole.at(1, 2), 5, 1},
                            {day, whole.at(3, 2), 5, 4},
                            {year, whole.at(5, 2), 5, 7},
                            {year, whole.at(7, 2), 6, 1, 0, {.min = "01"}}};
    // An empty first column leaves the date blank, so just the range counts. With "0229", year 24
    // passes and 23 fails, as 23 is not divisible by 4; "0431" fails in any year. With "  31" the
    // blank month lets the day pass.
    const struct {
        const char* month_and_day;
        int field_no;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"", 1, "3", "03"},
        {"", 1, "12", "12"},
        {"", 1, "13", invalid},
        {"", 1, "0", invalid},
        {"", 1, "1A", invalid},
        {"", 1, "  ", ""},
        {"02", 2, "31", "31"},
        {"", 2, "32", invalid},
        {"", 2, "00", invalid},
        {"0229", 3, "24", "24"},
        {"0229", 3, "0", "00"},
        {"0229", 3, "23", invalid},
        {"0230", 3, "24", invalid},
        {"0431", 3, "24", invalid},
        {"1231", 3, "99", "99"},
        {"  31", 3, "24", "24"},
        {"", 3, "-1", invalid},
        // A year that is not part of a date stands alone.
        {"0230", 4, "23", "23"},
        {"", 4, "00", invalid},
    };
    for (const auto& entry : cases) {
        // Has to come before the check, which reads the month and day through the table.
        whole.set(entry.month_and_day);
        EXPECT_EQ(check_date_part(entry.typed, fields, entry.field_no).value_or(invalid), entry.stored)
            << "field " << entry.field_no << " of " << record << ": " << entry.typed;
    }
}

TEST(EntryChecks, AnAllowedListTakesWholeValuesAndMayBePreparedTwice) {
    const std::string list = allowed_list("BHCN", 1);
    // The 0 characters of the first call mark the list as prepared, so the second returns it as it
    // is.
    EXPECT_EQ(allowed_list(list, 1), list);
    EXPECT_TRUE(is_allowed("B", list));
    EXPECT_TRUE(is_allowed("N", list));
    EXPECT_FALSE(is_allowed("A", list));
    // B and H are neighbours in the source text, but a 0 character now parts them.
    EXPECT_FALSE(is_allowed("BH", list));
}

}  // namespace
}  // namespace jc::test
