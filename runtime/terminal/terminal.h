// Runs a program on the process's terminal, with the system's clock, and chaining by exec.
#pragma once

#include <functional>

#include "runtime/platform.h"

namespace jc {

// The environment variable in which SharedCommon travels.
constexpr const char* shared_common_variable = "JC_SHARED_COMMON";

// The whole of a `main`: returns the exit status, with the terminal restored however the program ended.
int run_on_terminal(const std::function<Ending(Platform&)>& program);

// The directory that holds the running program, and with it the whole installation.
std::string installation_directory();

// The local date and time.
DateTime system_date_time();

}  // namespace jc
