/*
 * Compares work dates and accounting periods with the current period and notes the difference
 * beside the field. Both checks first fill the whole note width, which removes an older note, and
 * note_period may then print over it. The order of periods is decided as text, but the tone
 * depends on a count of months.
 */
#include "charges/periods.h"

#include <algorithm>

#include "charges/messages.h"
#include "runtime/text.h"

namespace jc {
namespace {

constexpr std::size_t note_width = 17;

int month_count(std::string_view period) {
    const int year = whole_value(period.substr(0, 2));
    // Counting months makes the turn of the century an ordinary step: "9912" gives 24000 and
    // "0001" gives 24001.
    return 12 * (year + (year < 50 ? 2000 : 1900)) + whole_value(period.substr(2, 2));
}

void note_period(Display& screen, Place place, std::string_view period, std::string_view current_period) {
    if (period < current_period) {
        charge_show_message(screen, place.row, place.column, "Previous period !", Emphasis::plain);
    } else if (period > current_period) {
        charge_show_message(screen, place.row, place.column, "Future period    ", Emphasis::blinking);
        // The next month is noted silently: against 2312, period 2401 is one month ahead and 2402,
        // at two, sounds the tone.
        warn_months_ahead(screen, current_period, period, 2);
    }
}

}  // namespace

void charge_period_check(Display& screen, Place place, std::string_view date, std::string_view today,
                         std::string_view current_period) {
    screen.print_normal(place.row, place.column, padded(date > today ? "**Future Date**" : "", note_width));
    note_period(screen, place, date.substr(0, 4), current_period);
}

bool accounting_period_check(Display& screen, Place place, std::string_view period, std::string_view current_period) {
    screen.print_normal(place.row, place.column, blanks(note_width));
    note_period(screen, place, period, current_period);
    return period >= current_period;
}

std::string default_period_from_date(std::string_view date, std::string_view current_period) {
    return std::string(std::max(date.substr(0, 4), current_period));
}

void warn_months_ahead(Display& screen, std::string_view first, std::string_view second, int threshold) {
    if (month_count(second) - month_count(first) >= threshold) screen.beep();
}

}  // namespace jc
