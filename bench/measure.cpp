/*
 * Times pieces of work on one clock and sets two of them against each other by their medians,
 * which a few slow rounds hardly move.
 */
#include "bench/measure.h"

#include <algorithm>

namespace jc::bench {

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return seconds_since(start);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // With an even number of values this is the upper of the middle two. An empty list throws.
    return values.at(values.size() / 2);
}

Pair side_by_side(int rounds, const Round& ours, const Round& beside) {
    std::vector<double> our_times;
    std::vector<double> times_beside;
    for (int round = 0; round < rounds; ++round) {
        // The sides take turns at going first, so that neither always profits from what the other
        // has left in the caches.
        const bool ours_first = round % 2 == 0;
        if (ours_first) our_times.push_back(ours());
        times_beside.push_back(beside());
        if (!ours_first) our_times.push_back(ours());
    }
    return {median(our_times), median(times_beside)};
}

}  // namespace jc::bench
