// Other stations as real processes, for tests of what must hold between them and after one dies.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace jc::test {

// How a child passes a number to the test.
using Report = std::function<void(std::int64_t)>;

class ChildProcess {
public:
    // Runs `work` in a copy of this process. The test must have no keyed file open and no lock held meanwhile.
    explicit ChildProcess(const std::function<void(const Report&)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the next number; nothing once the child has ended, or chained, and all have been taken.
    std::optional<std::int64_t> next_report() const;
    // Waits for the end; false when `work` threw or failed an expectation.
    bool succeeded();
    // Ends it without warning.
    void kill();

private:
    pid_t id_ = 0;
    int reports_ = -1;
};

// Lets `count` children, numbered from 0, start at the same moment, and returns all their reports, sorted.
std::vector<std::int64_t> run_together(int count, const std::function<void(int number, const Report&)>& work);

}  // namespace jc::test
