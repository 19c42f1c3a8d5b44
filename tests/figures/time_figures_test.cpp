// Time priced by every rate method, with lifelike hours and rates: what TSJOB and TSDAILY store and show must be
// the hours times the rate to the cent, and no valid entry may be refused.
#include <gmock/gmock.h>

#include <algorithm>

#include "datafiles/charge_records.h"
#include "programs/tsdaily/tsdaily.h"
#include "programs/tsjob/tsjob.h"
#include "tests/support/operator.h"
#include "tests/support/priced_site.h"

namespace jc::test {
namespace {

// Jobs 1 to 8 of client 100 are priced by methods 1, 2, 3, B, C, D, F and X.
constexpr int job_count = 8;

// Hours stay as the text that is typed, such as ".75", so the test can enter them unchanged; they
// become hundredths only where a figure is worked out or compared.
struct TimeEntry {
    int job;
    std::string category;
    std::string employee;
    int level;
    std::string hours;

    std::string described() const {
        return "job " + std::to_string(job) + ", category " + category + ", employee " + employee + ", level " +
               std::to_string(level) + ", " + hours + " hours";
    }
};

// Jobs run from 1 to 8 and levels from 1 to 3. The braces evaluate their members from left to
// right, so the draws come in a fixed order; reordering the members of TimeEntry would give other
// entries for the same seed.
TimeEntry lifelike_entry(PricedSite& priced, const std::string& employee, bool negatives) {
    LifelikeFigures& figures = priced.figures;
    return {1 + figures.below(job_count), PricedSite::categories[figures.below(3)], employee, 1 + figures.below(3),
            figures.hours(negatives)};
}

// Repeats a whole string, which the std::string constructor does only for a single character: 3
// times "FT" is "FTFTFT", and a count of 0 gives "".
std::string times(std::size_t count, const std::string& text) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

// Taking the last record needs at least one on file, so check the record count first.
Record<JobMasterRecord> last_charge(const TestSite& site) {
    return Record<JobMasterRecord>(site.records("JCMASTER").back());
}

TEST(TimeFigures, TsJobStoresEachMethodsAmountAndTheCostToTheCent) {
    PricedSite priced(11);
    Operator op(priced.site, run_tsjob);
    op.type("<F1>");
    // The first is at a level that the employee's agreed rates leave blank.
    std::vector<TimeEntry> entries{{1, "110", "RJP", 3, ".75"}};
    // Tops the list up to 48, so 47 drawn entries follow the fixed one.
    while (entries.size() < 48)
        entries.push_back(lifelike_entry(priced, PricedSite::employees[priced.figures.below(3)], true));
    for (std::size_t entry_number = 1; entry_number <= entries.size(); ++entry_number) {
        const TimeEntry& entry = entries[entry_number - 1];
        const std::string& employee = entry.employee;
        SCOPED_TRACE(entry.described());
        op.type("100\n" + std::to_string(entry.job) + "\n" + entry.category + "\n\n" + entry.employee + "\n\n14\n\n" +
                "Figures\n" + entry.hours + "\n" + std::to_string(entry.level) + "<F9>");
        // Each entry must add exactly one record. Going on after a refusal would compare this
        // entry with the charge stored before it.
        ASSERT_EQ(priced.site.records("JCMASTER").size(), entry_number) << "refused:\n" << op.screen_text();
        EXPECT_EQ(op.beeps(), 0);

        const auto charge = last_charge(priced.site);
        const Hundredths amount = priced.amount(entry.job, entry.category, employee, entry.level, entry.hours);
        EXPECT_EQ(trim(charge.time.amount), money_text(amount));
        // TSJOB's cost is expected as number_text, while the TSDAILY tests below expect
        // money_text.
        EXPECT_EQ(trim(charge.time.cost_amount), number_text(priced.cost(employee, entry.level, entry.hours)));
        EXPECT_EQ(charge.time.rate_level.text(), std::to_string(entry.level));
    }
    // The blank rate prices the .75 hours at nothing. The amount is compared untrimmed, so its
    // right alignment in eight characters is checked too.
    EXPECT_EQ(Record<JobMasterRecord>(priced.site.records("JCMASTER").front()).time.amount.text(), "    0.00");
    op.leave("<Esc><Esc>");
}

// A day of up to eight lines for one employee, on the day of the month given.
struct Day {
    std::string employee;
    int day_of_month;
    std::vector<TimeEntry> lines;
};

// The employee is drawn once and shared by all lines of the day. There is always at least one
// line, which the later use of lines.front() relies on.
Day lifelike_day(PricedSite& priced, int day_of_month) {
    Day day{PricedSite::employees[priced.figures.below(3)], day_of_month, {}};
    for (int lines = 1 + priced.figures.below(8); lines > 0; --lines)
        day.lines.push_back(lifelike_entry(priced, day.employee, false));
    return day;
}

std::string described(const Day& day, const TimeEntry& line) {
    return "Day " + std::to_string(day.day_of_month) + " line " + std::to_string(&line - day.lines.data() + 1);
}

// Right-aligns the figure in 11 characters: 1234.56 gets four blanks in front. For the charges the
// caller swaps the first character for "$", which gives "$   1234.56". A text of more than 11
// characters would make the unsigned subtraction wrap around.
std::string totals_text(Hundredths hundredths) {
    return padded("", 11 - money_text(hundredths).size()) + money_text(hundredths);
}

TEST(TimeFigures, TsDailyStoresEachLinesAmountAndCostAndTotalsTheDay) {
    PricedSite priced(12);
    Operator op(priced.site, run_tsdaily);
    op.type("2\n");  // so that the eighth line does not complete the day by itself
    // Counts the charges checked so far, so that each day's comparison starts at the first record
    // after the days before it.
    std::size_t stored = 0;
    std::vector<Day> days;
    for (int day_of_month = 1; day_of_month <= 12; ++day_of_month) {
        // This reference holds only until the next emplace_back, which may move the days. They are
        // kept for the changes made after the loop.
        const Day& day = days.emplace_back(lifelike_day(priced, day_of_month));
        op.type("<F1>" + day.employee + "\n\n" + std::to_string(day.day_of_month) + "\n\n");
        Hundredths hours = 0;
        Hundredths charges = 0;
        for (const TimeEntry& line : day.lines) {
            op.type("100\n" + std::to_string(line.job) + "\n" + line.category + "\n" + described(day, line) + "\n" +
                    line.hours + "\n" + std::to_string(line.level) + "\nB\n\n\n");
            hours += hundredths_of(line.hours);
            // Each amount is already in whole cents when it is added, so the total shown must be
            // the sum of the line amounts and not a price worked out from the day's total hours.
            charges += priced.amount(line.job, line.category, day.employee, line.level, line.hours);
        }
        // The totals are read before <F9>, while the day is still on the screen.
        EXPECT_TRUE(op.sees(6, 66, totals_text(hours)));
        EXPECT_TRUE(op.sees(7, 66, "$" + totals_text(charges).substr(1)));
        EXPECT_EQ(op.beeps(), 0) << op.screen_text();

        op.type("<F9>");
        const std::vector<std::string> charge_images = priced.site.records("JCMASTER");
        // Guards the at(stored++) below, which takes the new records in the order in which the
        // lines were typed.
        ASSERT_EQ(charge_images.size(), stored + day.lines.size()) << "refused:\n" << op.screen_text();
        for (const TimeEntry& line : day.lines) {
            SCOPED_TRACE(line.described());
            const Record<JobMasterRecord> charge(charge_images.at(stored++));
            EXPECT_EQ(trim(charge.time.amount),
                      money_text(priced.amount(line.job, line.category, day.employee, line.level, line.hours)));
            EXPECT_EQ(trim(charge.time.cost_amount), money_text(priced.cost(day.employee, line.level, line.hours)));
        }
    }

    // Other hours on a stored line price it again.
    for (Day& day : days) {
        TimeEntry& line = day.lines.front();
        line.hours = priced.figures.hours();
        SCOPED_TRACE(line.described());
        // The employee and the date pick out the day, and <F2> opens it for change. The seven
        // empty Enters pass over the fields before the hours, leaving the description as it was
        // stored.
        op.type("<Esc><F4>" + day.employee + "\n3\n" + std::to_string(day.day_of_month) + "\n24\n<F2>\n\n\n\n\n\n\n" +
                line.hours + "\n<F9>");
        EXPECT_EQ(op.beeps(), 0) << op.screen_text();
        // Kept in a variable because the iterator found below points into it. The record is looked
        // up by its description, so its place in the file does not matter.
        const std::vector<std::string> images = priced.site.records("JCMASTER");
        const auto changed = std::ranges::find_if(images, [&](const std::string& image) {
            return trim(Record<JobMasterRecord>(image).time.description) == described(day, line);
        });
        ASSERT_NE(changed, images.end());
        const Record<JobMasterRecord> charge(*changed);
        EXPECT_EQ(trim(charge.time.hours), money_text(hundredths_of(line.hours)));
        EXPECT_EQ(trim(charge.time.amount),
                  money_text(priced.amount(line.job, line.category, day.employee, line.level, line.hours)));
        EXPECT_EQ(trim(charge.time.cost_amount), money_text(priced.cost(day.employee, line.level, line.hours)));
    }
    op.leave("<Esc><Esc>");
}

// A day's lines are time charges like any other: TSJOB changes them, and writes their costs its own way.
TEST(TimeFigures, TsJobChangesWhatTsDailyStored) {
    PricedSite priced(13);
    Operator daily(priced.site, run_tsdaily);
    daily.type("2\n");
    std::vector<TimeEntry> lines;
    for (int day_of_month = 1; day_of_month <= 6; ++day_of_month) {
        const Day day = lifelike_day(priced, day_of_month);
        daily.type("<F1>" + day.employee + "\n\n" + std::to_string(day.day_of_month) + "\n\n");
        for (const TimeEntry& line : day.lines) {
            daily.type("100\n" + std::to_string(line.job) + "\n" + line.category + "\nFigures\n" + line.hours + "\n" +
                       std::to_string(line.level) + "\nB\n\n\n");
            // The lines of all days go into one flat list, since only their number and their costs
            // are compared later.
            lines.push_back(line);
        }
        daily.type("<F9>");
    }
    daily.leave("<Esc><Esc>");
    ASSERT_EQ(priced.site.records("JCMASTER").size(), lines.size());

    Operator op(priced.site, run_tsjob);
    // Brings up the first record without narrowing the search; <F7> then steps to the next one,
    // which is why the first pass of the loop leaves it out.
    op.type("<F4><F9>");
    for (std::size_t changed = 0; changed < lines.size(); ++changed) {
        if (changed > 0) op.type("<F7>");
        // Saves the charge with nothing retyped, so any refusal would be of values that TSDAILY
        // itself stored.
        op.type("<F2><F9>");
        EXPECT_EQ(op.beeps(), 0) << op.screen_text();
        EXPECT_TRUE(op.sees(24, "<F2>=Chg")) << "refused:\n" << op.screen_text();
    }
    op.leave("<Esc><Esc>");

    // One A for each line added, then an F and a T for each change: two lines give "AAFTFT".
    EXPECT_EQ(priced.site.actions(), std::string(lines.size(), 'A') + times(lines.size(), "FT"));
    // All these charges share the description "Figures", so costs are compared as a whole rather
    // than line by line. A multiset ignores order but still counts equal costs separately.
    std::multiset<std::string> costs;
    std::multiset<std::string> expected;
    for (const std::string& image : priced.site.records("JCMASTER"))
        costs.insert(std::string(trim(Record<JobMasterRecord>(image).time.cost_amount)));
    for (const TimeEntry& line : lines)
        expected.insert(number_text(priced.cost(line.employee, line.level, line.hours)));
    EXPECT_EQ(costs, expected);
}

}  // namespace
}  // namespace jc::test
