/*
 * Measures a retainer's billing period as the days between two month ends and turns that span into
 * an objection, or into empty text when the period is acceptable.
 */
#include "programs/rtentry/billing_span.h"

#include "runtime/entry/entry_checks.h"

namespace jc::rtentry {
namespace {

constexpr int first_counted_year = 1981;
// The ends of neighbouring months are at most 31 days apart, while January to March 1990 gives 28
// + 31 = 59.
constexpr int longest_month = 31;

// (year + 3) / 4 counts the leap years before `year`, year 0 included: 496 for 1981 and 497 for
// 1985.
constexpr int days_before_year(int year) {
    return year * 365 + (year + 3) / 4;
}

int cumulative_month_days(int year, int month) {
    int days = 0;
    for (int earlier = 1; earlier < month; ++earlier) days += days_in_month(year, earlier);
    return days;
}

int month_end(int year, int month) {
    return day_number(year, month, days_in_month(year, month));
}

// From the end of the first billing month to the end of the last.
int day_span(const RetainerRecord& retainer) {
    return month_end(whole_value(retainer.last_billing_year), whole_value(retainer.last_billing_month)) -
           month_end(whole_value(retainer.first_billing_year), whole_value(retainer.first_billing_month));
}

}  // namespace

int day_number(int year, int month, int day) {
    return days_before_year(year) - days_before_year(first_counted_year) + cumulative_month_days(year, month) + day - 1;
}

std::string_view objection_to_span(const RetainerRecord& retainer) {
    const int span = day_span(retainer);
    if (span < 0) return "Last billing is before first.";
    if (span > longest_month && retainer.monthly_amount.number() <= 0) return "More than one month";
    return {};
}

}  // namespace jc::rtentry
