// Working the real programs as an operator does.
#pragma once

#include <string>
#include <vector>

#include "bench/agency.h"
#include "tests/support/operator.h"

namespace jc::bench {

// What tells the two command lines apart.
constexpr const char* entry_commands = "<F1>=Add";
constexpr const char* record_commands = "<F2>=";

// Ends the subject, printing the screen, unless the program has done what was expected.
void expect(const testing::AssertionResult& result);

// The command that starts the built `program` at a station of `site`.
std::vector<std::string> from_the_menu(const test::TestSite& site, const std::string& program,
                                       const std::string& station = "001");

// Seconds from the first of `keys` until the program waits for another.
double seconds_to_answer(test::Operator& op, std::string_view keys);

// Enters one charge after another into a program that runs inside this process.
class Clerk {
public:
    Clerk(Agency& agency, std::string_view name, const test::Program& program, const std::string& station);

    // Both return their seconds. A save lasts until the form is ready for the next charge.
    double fill_in(int job);
    double save();

private:
    const Agency& agency_;
    std::string keys_after_job_;
    test::Operator op_;
    Cursor first_field_;
};

// A clerk in TSJOB, for whom a charge lasts from its first key: the look-ups can meet a busy file too.
class TimeClerk : Clerk {
public:
    TimeClerk(Agency& agency, const std::string& station);

    double enter_charge(int job);
};

}  // namespace jc::bench
