// An invented agency of any size. A larger one has more clients, jobs and days, and the same number of charges to a
// job and of lines to a day. The charges are in the order entered, so those of one job lie scattered over the file.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "tests/support/test_site.h"

namespace jc::bench {

class Agency {
public:
    // `charge_count` is 1,000 or a multiple of 10,000.
    explicit Agency(int charge_count) : charge_count_(charge_count) {}

    int charge_count() const { return charge_count_; }
    int job_count() const;

    // The image of a time charge, counted from 0. Numbers past the last give further charges to the same jobs.
    std::string charge(int number) const;
    void write_charges(std::ostream& lines) const;
    // What an operator types for the client and number of a job, counted from 0.
    std::string keys_for_job(int job) const;
    // There are 100 employees, counted from 0. Each has worked eight hours every day since 1 January 2020.
    static std::string employee_code(int employee);

    // The agency's files on top of the sample masters, made when first asked for.
    const test::TestSite& site();

private:
    std::string client_code(int job) const;
    std::string job_number(int job) const;
    void add_masters(const test::TestSite& site) const;

    int charge_count_;
    std::optional<test::TestSite> site_;
};

struct Agencies {
    Agency small{1'000};
    Agency medium{10'000};
    Agency large{1'000'000};
};

}  // namespace jc::bench
