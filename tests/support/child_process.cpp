/*
 * Runs test work in forked copies of the process and brings their numbers back through a pipe. The
 * parent keeps only the reading end, so the reports end once the child's writing end is closed. A
 * child is waited for just once, by whichever of succeeded(), kill() and the destructor comes
 * first.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace jc::test {
namespace {

struct Pipe {
    int out;
    int in;
};

Pipe make_pipe() {
    std::array<int, 2> ends{};
    // Close-on-exec ends the reports also when a child goes on as another program.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    return {ends[0], ends[1]};
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void(const Report&)>& work) {
    const Pipe pipe = make_pipe();
    std::fflush(nullptr);  // or the child would print it again
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) {
        EXPECT_NO_THROW(work([&](std::int64_t number) { std::ignore = write(pipe.in, &number, sizeof number); }));
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);  // no destructors: the temporary directory is the test's
    }
    // While the parent held this end too, next_report() would never see the end.
    close(pipe.in);
    reports_ = pipe.out;
}

ChildProcess::~ChildProcess() {
    kill();
    close(reports_);
}

std::optional<std::int64_t> ChildProcess::next_report() const {
    std::int64_t number = 0;
    if (read(reports_, &number, sizeof number) != sizeof number) return std::nullopt;
    return number;
}

bool ChildProcess::succeeded() {
    int status = -1;
    // Clearing the id first keeps a later call from waiting for, or killing, a process that has
    // since been given the same number.
    return id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
}

void ChildProcess::kill() {
    if (id_ <= 0) return;
    ::kill(id_, SIGKILL);
    succeeded();
}

std::vector<std::int64_t> run_together(int count, const std::function<void(int number, const Report&)>& work) {
    const Pipe gate = make_pipe();  // opens when nobody can write to it any more
    // A deque grows without moving its elements, and a ChildProcess can be neither copied nor
    // moved.
    std::deque<ChildProcess> children;
    for (int number = 0; number < count; ++number) {
        children.emplace_back([&](const Report& report) {
            // Each child inherits this end and must close its copy, or the gate would never open.
            close(gate.in);
            char nothing = 0;
            std::ignore = read(gate.out, &nothing, 1);
            work(number, report);
        });
    }
    close(gate.in);
    close(gate.out);

    std::vector<std::int64_t> reports;
    for (ChildProcess& child : children) {
        while (const auto number = child.next_report()) reports.push_back(*number);
        EXPECT_TRUE(child.succeeded());
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

}  // namespace jc::test
