#include "charges/pricing.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace jc {
namespace {

// A little over a half, so that a product which binary fractions leave a hair below a half cent still goes up.
constexpr double rounding_half = std::bit_cast<double>(std::uint64_t{0x3FE000002C000000});

// Any level but 2 and 3 takes the first column.
Field by_level(const TimeWork& work, Field first, Field second, Field third) {
    return work.rate_level == "2" ? second : work.rate_level == "3" ? third : first;
}

Field rate_from_employee(const EmployeeRecord& employee, const TimeWork& work) {
    return by_level(work, employee.employee_rate_1, employee.employee_rate_2, employee.employee_rate_3);
}

Field rate_from_category(const BillingCategoryRecord& category, const TimeWork& work) {
    return by_level(work, category.category_rate_1, category.category_rate_2, category.category_rate_3);
}

// A timesheet line can be priced before it has a level; an agreed rate then gives way to the employee's own.
Field rate_from_rates_record(const DataFiles& files, const TimeWork& work) {
    const RateRecord& rates = files.jcrates;
    return by_level(work, work.rate_level == "1" ? rates.rate_1 : files.employee.employee_rate_1, rates.rate_2,
                    rates.rate_3);
}

// A rate agreed for the job beats one agreed for the client, which beats the standing rate.
double employee_rate_amount(DataFiles& files, const TimeWork& work) {
    const bool agreed = files.find_rate({RateRecordType::job_employee, work.client, work.job, work.employee}) ||
                        files.find_rate({RateRecordType::client_employee, work.client, "", work.employee});
    return fn_round_amount(work.hours,
                           agreed ? rate_from_rates_record(files, work) : rate_from_employee(files.employee, work));
}

double category_rate_amount(DataFiles& files, const TimeWork& work) {
    const bool agreed = files.find_rate({RateRecordType::job_category, work.client, work.job, "", work.category}) ||
                        files.find_rate({RateRecordType::client_category, work.client, "", "", work.category});
    return fn_round_amount(work.hours,
                           agreed ? rate_from_rates_record(files, work) : rate_from_category(files.billcat, work));
}

double fixed_rate_amount(const JobRecord& job, const TimeWork& work) {
    return fn_round_amount(work.hours, job.fixed_rate);
}

// Each half is rounded by itself.
double combination_amount(DataFiles& files, const TimeWork& work) {
    const double employee_amount = employee_rate_amount(files, work);
    return employee_amount + category_rate_amount(files, work);
}

}  // namespace

double fn_round_amount(std::string_view rounding_hours, std::string_view rounding_rate) {
    return std::floor(number_value(rounding_hours) * number_value(rounding_rate) * 100 + rounding_half) / 100;
}

double time_amount(DataFiles& files, const TimeWork& work) {
    switch (static_cast<RateMethod>(files.job.rate_method.letter())) {
        case RateMethod::employee_1:
        case RateMethod::employee_2:
        case RateMethod::employee_3: return employee_rate_amount(files, work);
        case RateMethod::fixed: return fixed_rate_amount(files.job, work);
        case RateMethod::combination: return combination_amount(files, work);
        default: return category_rate_amount(files, work);
    }
}

double time_cost(const EmployeeRecord& employee, const TimeWork& work) {
    return fn_round_amount(work.hours,
                           by_level(work, employee.cost_rate_1, employee.cost_rate_2, employee.cost_rate_3));
}

char default_rate_digit(const JobRecord& job) {
    constexpr std::string_view methods = "B23FCD1X";
    constexpr std::string_view default_rate_digits = "12312311";
    const std::size_t place = methods.find(job.rate_method.letter());
    return place == std::string_view::npos ? '\0' : default_rate_digits[place];
}

}  // namespace jc
