// What the system tells about the machine and about a running process.
#pragma once

#include <sys/types.h>

#include <string>

namespace jc::bench {

// Processor, memory, system, the disk that holds `directory`, and the versions that matter, a line each.
std::string describe_machine(const std::string& directory);

// A write to such a directory waits for no disk, so its times would mean nothing.
bool is_in_memory(const std::string& directory);

// The most that the program now running as `process` has had in memory; 0 once it has ended.
double peak_megabytes(pid_t process);
double processor_seconds(pid_t process);

}  // namespace jc::bench
