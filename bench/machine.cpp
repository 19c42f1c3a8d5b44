/*
 * Reads the machine's description and a process's use of memory and processor from the system's
 * own files and calls. Most figures pass through value_in, which finds a named line and returns
 * its text, and number_value then makes a number of it. A file that cannot be opened gives an
 * empty text and no error.
 */
#include "bench/machine.h"

#include <linux/magic.h>
#include <sqlite3.h>
#include <sys/statfs.h>
#include <sys/utsname.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "runtime/text.h"

namespace jc::bench {
namespace {

// What follows `name` and its separator in one of the system's files of named values.
std::string value_in(const std::string& path, std::string_view name) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(name)) continue;
        // Skips the separator and an opening quote. Without a closing quote the value runs to the
        // end of the line: "MemTotal:  16318480 kB" gives "16318480 kB". An empty name matches the
        // first line, as for /proc/loadavg.
        const std::size_t start = line.find_first_not_of(" \t:=\"", name.size());
        if (start != std::string::npos) return line.substr(start, line.find('"', start) - start);
    }
    return "";
}

std::string disk_of(const std::string& directory) {
    // Symbolic links are resolved first, as mount points are real paths. The slash at the end lets
    // /data match /data/x but not /database.
    const std::string path = std::filesystem::canonical(directory).string() + "/";
    std::ifstream mounts("/proc/mounts");
    std::string disk = "unknown";
    std::size_t nearest = 0;
    for (std::string device, place, type, rest; mounts >> device >> place >> type && std::getline(mounts, rest);) {
        // The longest mount point that holds the directory wins. Of two equally long ones the
        // later is taken, because it was mounted over the earlier.
        if (place.size() < nearest || !path.starts_with(place == "/" ? place : place + "/")) continue;
        nearest = place.size();
        disk = type.append(" on ").append(device);
    }
    return disk;
}

}  // namespace

std::string describe_machine(const std::string& directory) {
    utsname system{};
    uname(&system);
    // The system counts in units of 1024 bytes: 16318480 gives 15.56, printed as 16 GB.
    const double gigabytes = number_value(value_in("/proc/meminfo", "MemTotal")) / (1024 * 1024);
    std::ostringstream text;
    text << "Machine   " << value_in("/proc/cpuinfo", "model name") << " (" << system.machine << "), "
         << std::thread::hardware_concurrency() << " cores, " << std::lround(gigabytes) << " GB\n"
         << "System    " << value_in("/etc/os-release", "PRETTY_NAME") << ", " << system.sysname << ' '
         << system.release << '\n'
         << "Disk      " << disk_of(directory) << '\n'
         << "Built on  " << JC_COMPILER << ", SQLite " << sqlite3_libversion() << '\n'
         << "Load      " << number_value(value_in("/proc/loadavg", "")) << " in the minute before the run\n";
    return text.str();
}

// A directory that cannot be examined counts as being on a disk.
bool is_in_memory(const std::string& directory) {
    struct statfs disk = {};
    return statfs(directory.c_str(), &disk) == 0 && (disk.f_type == TMPFS_MAGIC || disk.f_type == RAMFS_MAGIC);
}

// Turns units of 1024 bytes into millions of bytes: 50,000 becomes 51.2.
double peak_megabytes(pid_t process) {
    // Not the peak that wait4 reports: that one includes the process from which the program was started.
    return number_value(value_in("/proc/" + std::to_string(process) + "/status", "VmHWM")) * 1024 / 1e6;
}

// Time spent on the processor by all threads of the process, without its waits. Two readings must
// be subtracted to time a stretch of work.
double processor_seconds(pid_t process) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace jc::bench
