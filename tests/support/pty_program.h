// A built executable running on a pseudo-terminal, as it does for an operator.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/terminal_model.h"

namespace jc::test {

struct PtyOptions {
    int rows = 25;
    int columns = 80;
    std::vector<std::string> environment;  // NAME=value; TERM is xterm and LANG is C.UTF-8 unless given here
    std::function<void()> before_exec;     // runs in the child: limits, another user
};

class PtyProgram {
public:
    using Duration = std::chrono::milliseconds;
    // Only a hang takes this long, however busy the machine.
    static constexpr Duration patience{60000};

    // `command` begins with the executable's path; the build's own are in JC_BIN.
    explicit PtyProgram(const std::vector<std::string>& command, const PtyOptions& options = {});
    // Kills a program that is still running.
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // A key script, all at once. Straight after an Esc a letter would be Alt and that letter: wait for the screen.
    PtyProgram& type(std::string_view script);
    void send(std::string_view bytes) const;

    // These read the program's output until the condition holds; a failure prints the screen.
    testing::AssertionResult comes_to(const std::function<bool()>& condition, Duration limit = patience);
    testing::AssertionResult shows(std::string_view text);
    // The exit status, or 128 and the signal; nothing when the program does not end.
    std::optional<int> exit_status();

    bool sees(std::string_view text) const;
    const TerminalModel& screen() const { return screen_; }
    // Every byte received so far.
    const std::string& output() const { return output_; }
    // Whether the terminal echoes and edits lines, as a shell expects to find it.
    bool is_in_line_mode() const;

    void resize(int rows, int columns);
    void hang_up();
    void send_signal(int signal) const;
    pid_t pid() const { return pid_; }
    int descriptor() const { return master_; }

private:
    bool read_output(Duration wait);

    int master_ = -1;
    pid_t pid_ = -1;
    std::optional<int> status_;
    TerminalModel screen_;
    std::string output_;
};

}  // namespace jc::test
