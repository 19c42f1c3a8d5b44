// The months over which a retainer is billed, and the day count that measures them.
#pragma once

#include <string_view>

#include "datafiles/charge_records.h"

namespace jc::rtentry {

// Days since 1 January 1981, negative before it. `year` is 0 to 9999; every fourth is a leap year.
int day_number(int year, int month, int day);

// What is wrong with the first and last billing month; empty when nothing is. A retainer that charges nothing, or
// gives credit, must end in the month after its first at the latest.
std::string_view objection_to_span(const RetainerRecord& retainer);

}  // namespace jc::rtentry
