/*
 * Runs charge_period_check on a simulated station, with today fixed at 240315, and checks the
 * note, its blinking and the number of tones for each case.
 */
#include "charges/periods.h"

#include "shell/station.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

TEST(Periods, AWorkDateIsNotedAgainstTodayAndTheBillingPeriod) {
    struct Case {
        const char* date;
        // The current billing period, not the period of the date.
        const char* period;
        const char* note;
        bool blinks;
        int tones;
    };
    const Case cases[] = {
        {"240315", "2403", "", false, 0},
        {"240316", "2403", "**Future Date**", false, 0},
        {"240229", "2403", "Previous period !", false, 0},
        {"240401", "2403", "Future period", true, 0},
        {"240101", "2312", "Future period", true, 0},
        {"240201", "2312", "Future period", true, 1},
        {"991130", "0001", "Future period", true, 0},  // later as text, but two months earlier
    };
    const TestSite site;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const Operator op(site, [&](Platform& platform) {
            Station station(platform);
            station.start_up();
            // An old note is put there first, so the case without a note shows that the check
            // blanks it.
            station.display.print_at(10, 37, "Previous period !");
            charge_period_check(station.display, {10, 37}, c.date, "240315", c.period);
            station.display.show();
            return Ending{};
        });
        // Padding to the full 17 columns also catches leftovers of the longer old note behind
        // "Future period".
        EXPECT_TRUE(op.sees(10, 37, padded(c.note, 17)));
        // Index 36 is column 37, where the note begins.
        EXPECT_EQ(op.screen().save_screen_row(10)[36].colors.foreground >= 16, c.blinks);
        EXPECT_EQ(op.beeps(), c.tones);
    }
}

}  // namespace
}  // namespace jc::test
