// What an hour is charged at, and what it costs. The job's rate method chooses where the rate comes from, and the
// charge's rate level (1 to 3) which of three columns.
#pragma once

#include <string_view>

#include "datafiles/data_files.h"

namespace jc {

struct TimeWork {
    std::string_view client;
    std::string_view job;
    std::string_view category;
    std::string_view employee;
    std::string_view hours;
    std::string_view rate_level;
};

// The product of two number texts, rounded to cents with a half cent going up; a negative one takes the next lower
// cent likewise. Every computed amount goes through this.
double fn_round_amount(std::string_view rounding_hours, std::string_view rounding_rate);

// The amount charged. The work's job, category and employee must be in their files' buffers.
double time_amount(DataFiles& files, const TimeWork& work);

// The cost, which always comes from the employee's cost rate, whatever the method.
double time_cost(const EmployeeRecord& employee, const TimeWork& work);

// The rate level that a job proposes; 0 when its method is not one of the eight.
char default_rate_digit(const JobRecord& job);

}  // namespace jc
