// The sample site with seeded, lifelike rates in every place that prices time: the employees' own rates and cost
// rates, the categories' rates, the fixed-rate job, and agreed rates of each kind. Beside the files it keeps the
// same rates, so that a test can work out a charge in whole cents without the program.
#pragma once

#include <array>
#include <map>
#include <string>

#include "tests/support/lifelike_figures.h"
#include "tests/support/test_site.h"

namespace jc::test {

using Levels = std::array<std::string, 3>;

class PricedSite {
public:
    explicit PricedSite(unsigned seed);

    // The billed amount of some hours of an employee on a job of client 100, in cents.
    Hundredths amount(int job, const std::string& category, const std::string& employee, int level,
                      const std::string& hours) const;
    Hundredths cost(const std::string& employee, int level, const std::string& hours) const;

    static constexpr const char* employees[] = {"001", "002", "RJP"};
    static constexpr const char* categories[] = {"110", "120", "130"};

    TestSite site;
    LifelikeFigures figures;

private:
    Levels lifelike_levels();
    void agree(const std::string& key, const Levels& levels);
    Hundredths employee_amount(int job, const std::string& employee, int level, const std::string& hours) const;
    Hundredths category_amount(int job, const std::string& category, int level, const std::string& hours) const;

    std::map<std::string, Levels> billing_rates_;  // by employee or category code
    std::map<std::string, Levels> cost_rates_;     // by employee code
    std::map<std::string, Levels> agreed_;         // by the rate record's key
    std::string fixed_rate_;
};

}  // namespace jc::test
