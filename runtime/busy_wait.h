// How a station waits for a file that another is using: many short sleeps of random length. Sleeps that grow, as
// SQLite's own do, let the station that has waited longest try least often, and under load it starves.
#pragma once

#include <chrono>
#include <random>
#include <thread>

namespace jc {

class BusyWait {
public:
    static constexpr std::chrono::seconds patience{30};

    // Sleeps before retry number `attempt`, counted from 0; false when the wait has lasted too long.
    bool pause(int attempt) {
        const auto now = std::chrono::steady_clock::now();
        if (attempt == 0) deadline_ = now + patience;
        if (now >= deadline_) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(500, 5000)(random_)));
        return true;
    }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace jc
