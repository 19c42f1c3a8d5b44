// Work dates and accounting periods against today and the current billing period. Dates are yymmdd and periods
// yymm, compared as text.
#pragma once

#include <string>
#include <string_view>

#include "shell/display.h"

namespace jc {

struct Place {
    int row;
    int column;
};

// Notes a future date, and a date outside the current period, at `place`. It only warns.
void charge_period_check(Display& screen, Place place, std::string_view date, std::string_view today,
                         std::string_view current_period);

// Notes an accounting period other than the current one at `place`; false for an earlier one.
bool accounting_period_check(Display& screen, Place place, std::string_view period, std::string_view current_period);

// The period that a charge of `date` goes into: its own, unless that is already closed.
std::string default_period_from_date(std::string_view date, std::string_view current_period);

// Sounds a tone when `second` is at least `threshold` months after `first`. Years 00 to 49 are 2000 to 2049.
void warn_months_ahead(Display& screen, std::string_view first, std::string_view second, int threshold);

}  // namespace jc
