/*
 * Keeps one row for each job that a test can play, with the keys that do it and the record text to
 * look for afterwards. Tests pick rows through the lookups and turn a row's pattern into a script
 * with `filled_in`. The order of the rows matters, since `charge_jobs` and `main_job_of` depend on
 * it.
 */
#include "tests/support/main_jobs.h"

#include <algorithm>

namespace jc::test {
namespace {

constexpr std::string_view command_line = "<F1>=Add";
constexpr std::string_view field_prompt = "<F9>=Completed";

// clang-format off
constexpr MainJob jobs[] = {
    {"TSJOB", "1", 'a', command_line, "", "<F1>100\n@\n110\n\n2\n\n1\n\n#\n%", "JCMASTER"},
    {"TSDAILY", "1", 'b', "Enter maximum pages", "5\n", "<F1>1\n\n1\n\n100\n@\n110\n#\n%\n\nB", "JCMASTER"},
    {"OPENTRY", "1", 'c', command_line, "", "<F1>100\n@\n310\nV\n\n\n\n1\n\n\n\n\n#\n%", "JCMASTER"},
    {"MXENTRY", "1", 'd', command_line, "", "<F1>100\n@\n210\n\n\n\n1\n\n\n\n#\n%", "JCMASTER"},
    {"ABENTRY", "1", 'e', command_line, "", "<F1>100\n@\n#\n\n1\n\n%\nY", "JCMASTER"},
    {"RTENTRY", "1", 'f', command_line, "", "<F1>100\n@\n#\n100\n1\n2024\n12\n2024", "JCMASTER"},
    {"ESENTRY", "1", 'g', command_line, "", "<F1>100\n@\n130\n#", "JCMASTER"},
    {"BHENTRY", "1", 'h', command_line, "", "<F1>100\n@\n130\n#\n\n\n1\n1\n24", "JCMASTER"},
    {"APPMAIN", "1", 'i', command_line, "", "<F1>100\n@\n12\n25\n24", "JCOKJOBS", "0100000@001241225"},
    {"CTLMAIN", "1", 'j', field_prompt, "", "\n\n\n\n\n\n\n\n\n\n#", "JCCONTRL"},
    {"RATEMAIN", "1", 'k', command_line, "", "<F1>100\n1\n@\n40", "JCRATES", " 40.00 60.00 80.00"},
    {"RATEMAIN", "2", 'l', command_line, "", "<F1>100\n110\n@\n50", "JCRATES", " 50.00 75.00100.00"},
    {"TAXMAIN", "1", 'm', field_prompt, "", "#\n2400\n5", "JCTAX"},
    {"SHMAIN", "1", 'n', command_line, "", "<F1>Z@\n#", "JCSHAND"},
};
// clang-format on

}  // namespace

std::string MainJob::name() const {
    // Option 2 of RATEMAIN is named RATEMAIN2, which keeps its two rows apart.
    return std::string(program).append(option == "1" ? "" : option);
}

std::span<const MainJob> main_jobs() {
    return jobs;
}

std::span<const MainJob> charge_jobs() {
    // Ends just before the APPMAIN row, so a new row that writes JCMASTER must go above that one,
    // and other rows below it.
    return {jobs, &main_job_of("APPMAIN")};
}

const MainJob& main_job_of(std::string_view program) {
    // The program must be in the table, as the result is dereferenced unchecked. Of the two
    // RATEMAIN rows this gives the first, option 1.
    return *std::find_if(std::begin(jobs), std::end(jobs), [&](const MainJob& job) { return job.program == program; });
}

std::string filled_in(std::string_view pattern, const std::string& tag, int job, std::string_view figure) {
    std::string text;
    for (const char c : pattern) {
        // One pass over the pattern: marks inside a filled-in tag or figure are not replaced
        // again.
        text += c == '#' ? tag : c == '@' ? std::to_string(job) : c == '%' ? std::string(figure) : std::string(1, c);
    }
    return text;
}

bool figure_is_hours(const MainJob& job) {
    return job.program == "TSJOB" || job.program == "TSDAILY";
}

}  // namespace jc::test
