// Taking times so that a noisy machine affects both sides of a comparison alike.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "bench/table.h"

namespace jc::bench {

using Clock = std::chrono::steady_clock;

// Does one round's work and returns the seconds of the part that counts.
using Round = std::function<double()>;

double seconds_since(Clock::time_point start);
double seconds_of(const std::function<void()>& work);
double median(std::vector<double> values);

// The medians of `rounds` rounds of each, taken in turns; who goes first changes every round.
Pair side_by_side(int rounds, const Round& ours, const Round& beside);

}  // namespace jc::bench
