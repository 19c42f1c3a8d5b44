/*
 * Types keys into programs as an operator would and times the answers. A Clerk opens the form
 * once, then fill_in and save take turns, each leaving the cursor where the other begins. Checks
 * run after the clock has stopped, and a failed one throws, which ends the subject.
 */
#include "bench/driving.h"

#include <stdexcept>

#include "bench/measure.h"
#include "programs/tsjob/tsjob.h"
#include "tests/support/key_script.h"
#include "tests/support/main_jobs.h"

namespace jc::bench {
namespace {

// Drops the entry's keys up to the first @ and line end, because fill_in types the client and
// number of a real job in their place. The entry must contain that pair.
std::string keys_after_job(std::string_view program) {
    constexpr std::string_view job_number = "@\n";
    const std::string_view entry = test::main_job_of(program).entry;
    return test::filled_in(entry.substr(entry.find(job_number) + job_number.size()), "1234");
}

void expect_no_beep(const test::Operator& op) {
    if (op.beeps() > 0) expect(testing::AssertionFailure() << "a key was refused:" << op.screen_text());
}

}  // namespace

void expect(const testing::AssertionResult& result) {
    if (!result) throw std::runtime_error(std::string("The program did not do as expected, ") + result.message());
}

std::vector<std::string> from_the_menu(const test::TestSite& site, const std::string& program,
                                       const std::string& station) {
    return {std::string(JC_BIN) + "/MENU", site.data_path(), "--station", station, "--start", program};
}

double seconds_to_answer(test::Operator& op, std::string_view keys) {
    // Parsed before the clock starts, so that only the program's work is timed.
    const std::vector<Key> parsed = test::parse_keys(keys);
    return seconds_of([&] { op.type(parsed); });
}

Clerk::Clerk(Agency& agency, std::string_view name, const test::Program& program, const std::string& station)
    : agency_(agency), keys_after_job_(keys_after_job(name)), op_(agency.site(), program, {.station = station}) {
    // F1 opens an empty form. Where the cursor stands now is where save expects it again.
    first_field_ = op_.type("<F1>").screen().cursor();
}

double Clerk::fill_in(int job) {
    const double seconds = seconds_to_answer(op_, agency_.keys_for_job(job) + keys_after_job_);
    expect_no_beep(op_);
    return seconds;
}

double Clerk::save() {
    const double seconds = seconds_to_answer(op_, "<F9>");
    expect_no_beep(op_);
    // Back in the first field means that the form takes the next charge. Anywhere else, the next
    // fill_in would type into the wrong fields.
    expect(op_.is_at(first_field_.row, first_field_.column));
    return seconds;
}

TimeClerk::TimeClerk(Agency& agency, const std::string& station) : Clerk(agency, "TSJOB", run_tsjob, station) {}

double TimeClerk::enter_charge(int job) {
    const double typing = fill_in(job);
    return typing + save();
}

}  // namespace jc::bench
