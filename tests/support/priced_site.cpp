/*
 * Gives a sample site lifelike rates and foretells what a charge on it must come to. Each rate is
 * written to the site's files and kept in memory as the same text, and the amounts are worked out
 * from the memory copy alone. A test can so compare a program's result with one that does not pass
 * through the files. The constructor sets up all prices; the amount methods only read them.
 */
#include "tests/support/priced_site.h"

#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"

namespace jc::test {
namespace {

constexpr int fixed_rate_job = 7;
constexpr int combination_job = 8;

std::string job_text(int job) {
    return zero_filled(job, 4);
}

void put_levels(const Levels& levels, Field first, Field second, Field third) {
    first.set_right(levels[0]);
    second.set_right(levels[1]);
    third.set_right(levels[2]);
}

}  // namespace

// The order of the draws decides which rate lands where, so an added or moved draw changes the
// later prices for the same seed.
PricedSite::PricedSite(unsigned seed) : figures(seed) {
    for (const std::string employee : employees) {
        billing_rates_[employee] = lifelike_levels();
        cost_rates_[employee] = lifelike_levels();
        site.edit<EmployeeRecord>("EMPLOYEE", employee, [&](const EmployeeRecord& record) {
            put_levels(billing_rates_[employee], record.employee_rate_1, record.employee_rate_2,
                       record.employee_rate_3);
            put_levels(cost_rates_[employee], record.cost_rate_1, record.cost_rate_2, record.cost_rate_3);
        });
    }
    for (const std::string category : categories) {
        // Shares its map with the employees, so a category code must not equal an employee code.
        billing_rates_[category] = lifelike_levels();
        site.edit<BillingCategoryRecord>("BILLCAT", category, [&](const BillingCategoryRecord& record) {
            put_levels(billing_rates_[category], record.category_rate_1, record.category_rate_2,
                       record.category_rate_3);
        });
    }
    fixed_rate_ = figures.rate();
    site.edit<JobRecord>("JOB", "0100" + job_text(fixed_rate_job),
                         [&](const JobRecord& job) { job.fixed_rate.set_right(fixed_rate_); });

    // One of each kind that applies to client 100, and one that leaves a level blank, which then bills nothing.
    agree("10100    001", lifelike_levels());
    agree("10100    RJP", {figures.rate(), figures.rate(), ""});
    agree("201000002002", lifelike_levels());
    agree("20100" + job_text(combination_job) + "001", lifelike_levels());
    agree("30100       120", lifelike_levels());
    agree("401000005   110", lifelike_levels());
    agree("40100" + job_text(combination_job) + "   130", lifelike_levels());
}

Levels PricedSite::lifelike_levels() {
    // The braces fix the draws from left to right, which keeps a seed repeatable.
    return {figures.rate(), figures.rate(), figures.rate()};
}

// A key is one digit for the kind, four for the client, four for the job or blanks, then the
// employee, or three blanks and the category. "201000002002" is kind 2, client 100, job 2,
// employee 002.
void PricedSite::agree(const std::string& key, const Levels& levels) {
    agreed_[key] = levels;
    const Record<RateRecord> record(key);
    put_levels(levels, record.rate_1, record.rate_2, record.rate_3);
    site.add("JCRATES", record.whole.view());
}

Hundredths PricedSite::employee_amount(int job, const std::string& employee, int level,
                                       const std::string& hours) const {
    const auto agreed = agreed_.find("20100" + job_text(job) + employee);
    const auto client_agreed = agreed_.find("10100    " + employee);
    // The job's agreement comes before the client's, and that before the employee's own rates. An
    // agreement counts as a whole: a blank level in it gives 0 and does not fall back to the next
    // source.
    const Levels& rates = agreed != agreed_.end()          ? agreed->second
                          : client_agreed != agreed_.end() ? client_agreed->second
                                                           : billing_rates_.at(employee);
    // Levels count from 1; `at` throws for one outside the list.
    return cents_of_product(hundredths_of(hours), hundredths_of(rates.at(level - 1)));
}

Hundredths PricedSite::category_amount(int job, const std::string& category, int level,
                                       const std::string& hours) const {
    // Same order of precedence as for employees, with kinds 4 and 3.
    const auto agreed = agreed_.find("40100" + job_text(job) + "   " + category);
    const auto client_agreed = agreed_.find("30100       " + category);
    const Levels& rates = agreed != agreed_.end()          ? agreed->second
                          : client_agreed != agreed_.end() ? client_agreed->second
                                                           : billing_rates_.at(category);
    return cents_of_product(hundredths_of(hours), hundredths_of(rates.at(level - 1)));
}

Hundredths PricedSite::amount(int job, const std::string& category, const std::string& employee, int level,
                              const std::string& hours) const {
    // Jobs 1 to 3 bill by employee, 7 by its fixed rate whatever the level, 8 by employee and
    // category together, and the rest by category.
    if (job <= 3) return employee_amount(job, employee, level, hours);
    if (job == fixed_rate_job) return cents_of_product(hundredths_of(hours), hundredths_of(fixed_rate_));
    // Each half of a combination is rounded by itself.
    const Hundredths employee_part = job == combination_job ? employee_amount(job, employee, level, hours) : 0;
    // With 0.25 hours at 12.50 on both sides, each 3.125 becomes 3.13 and the sum is 6.26;
    // rounding once would give 6.25.
    return employee_part + category_amount(job, category, level, hours);
}

// Agreements change only what is billed, so cost looks at the employee's own cost rates alone.
Hundredths PricedSite::cost(const std::string& employee, int level, const std::string& hours) const {
    return cents_of_product(hundredths_of(hours), hundredths_of(cost_rates_.at(employee).at(level - 1)));
}

}  // namespace jc::test
