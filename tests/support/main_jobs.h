// For each data-entry program, the keys that do its main job on the sample masters.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace jc::test {

struct MainJob {
    std::string_view program;
    std::string_view option;
    char menu_letter;
    std::string_view first_screen;  // a text that shows the program is ready for keys
    std::string_view opening;       // the answer to its opening question
    std::string_view entry;         // up to the F9 that saves; "#" is the tag, "@" the job number, "%" the figure
    std::string_view file;
    std::string_view stored = "#";  // a text that the saved record then holds

    // Whether it has a command line, rather than one record that it edits and leaves.
    bool adds_records() const { return entry.starts_with("<F1>"); }
    std::string name() const;
};

std::span<const MainJob> main_jobs();
// Those that write JCMASTER.
std::span<const MainJob> charge_jobs();
const MainJob& main_job_of(std::string_view program);

// `pattern` with its tag, an amount of up to six whole digits, its job number, 1 to 8, and its figure filled in.
// The figure is what the program works from: the hours of time, the amount of a purchase, expense or advance.
std::string filled_in(std::string_view pattern, const std::string& tag, int job = 1, std::string_view figure = "2.75");

// Whether the figure of `job` is hours.
bool figure_is_hours(const MainJob& job);

inline std::ostream& operator<<(std::ostream& out, const MainJob& job) {
    return out << job.name();
}

}  // namespace jc::test
