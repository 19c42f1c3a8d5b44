// What every program has, data entry or not: the shared area, the display, the data files and today's date;
// with the start-up that fills them and the trap that every error ends in.
#pragma once

#include <functional>
#include <string>

#include "datafiles/data_files.h"
#include "runtime/platform.h"
#include "shell/display.h"

namespace jc {

// The two-digit parts of a date and time, as records store them.
struct Stamp {
    Stamp() = default;
    explicit Stamp(const DateTime& time);

    std::string yymmdd() const { return year + month + day; }

    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
};

struct Station {
    explicit Station(Platform& outside) : platform(outside) {}

    // Takes over SharedCommon and today's date. Error 245 when the program was not started from the menu.
    void start_up();

    Stamp now() { return Stamp(platform.now()); }
    void chain_to(const std::string& program);

    Platform& platform;
    SharedCommon common;
    Display display{platform, common};
    DataFiles files{common};
    Stamp today;  // taken once: a program that runs past midnight keeps the day it started on
};

struct ErrorTrap {
    std::function<void()> error_hook;
    std::function<Ending(const Error& first_error)> way_out;
};

// Runs `program`. Its first error runs the hook, is reported in the error window and leads to the way out; an error
// there waits for a key, Esc to end at once and any other to try the way out again.
Ending run_trapped(Station& station, const std::function<Ending()>& program, const ErrorTrap& trap);

}  // namespace jc
