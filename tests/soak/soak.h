// What the load tests share. They are seeded, and short unless JC_SOAK_SCALE multiplies their work (see soak.sh).
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "runtime/error.h"
#include "tests/support/main_jobs.h"
#include "tests/support/operator.h"

namespace jc::test {

int soak_scale();

class Dice {
public:
    // JC_SOAK_SEED gives every stream another course.
    explicit Dice(int stream);

    // 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool one_in(int count) { return below(count) == 0; }
    const auto& one_of(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

Program program_of(const MainJob& job);

// An amount that no other record of the test has, for the "#" of a main job.
std::string tag_of(int station, int number);
std::string station_id_of(int station);

// The sample site's rates and charges, billed ones among them.
void add_sample_charges(const TestSite& site);

// The number of the error window on the screen, if there is one. Quick enough to ask after every key.
std::optional<ErrorNumber> error_shown(const Operator& op);

// The storage engine's own check of every keyed file.
testing::AssertionResult every_file_is_sound(const TestSite& site);

// Prints a line that soak.sh collects.
void report_total(const std::string& total);

}  // namespace jc::test
