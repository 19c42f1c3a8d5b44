// TSDAILY, whose record is a day of up to 40 charges.
#include "bench/bare.h"
#include "bench/driving.h"
#include "bench/measure.h"
#include "bench/subjects.h"
#include "programs/tsdaily/tsdaily.h"

namespace jc::bench {
namespace {

using test::Operator;

constexpr int save_rounds = 21;
constexpr int search_rounds = 101;
constexpr int lines_in_a_day = 40;
constexpr const char* five_pages = "5\n";

// Stops in the last line, since leaving that would save the day.
std::string keys_for_a_day(const Agency& agency, int employee) {
    std::string keys = Agency::employee_code(employee) + "\n\n14\n\n";
    for (int line = 1; line <= lines_in_a_day; ++line) {
        // Employee 0 uses jobs 1 to 40 and employee 1 jobs 41 to 80, so no two employees' days ask
        // for the same job number.
        keys += agency.keys_for_job(employee * lines_in_a_day + line) + "110\nHeadlines\n0.25\n\nB";
        if (line < lines_in_a_day) keys += "\n\n\n";
    }
    return keys;
}

Pair saves(Agency& agency) {
    const test::TestSite& site = agency.site();
    // One session serves all our rounds, so starting the program is not part of a save.
    Operator op(site, run_tsdaily);
    op.type(five_pages).type("<F1>");
    BareStation bare(site.data_path(), "001");
    int employee = 0;
    const Round our_day = [&] {
        // Typing the day is not timed; only the <F9> that saves it is. Each round takes the next
        // employee, so it enters a new day instead of meeting one already saved.
        op.type(keys_for_a_day(agency, employee++));
        // Counted before the save, since the log keeps growing from round to round; the save must
        // add exactly 40 entries, one a line.
        const std::size_t logged = site.actions().size();
        const double seconds = seconds_to_answer(op, "<F9>");
        expect(testing::AssertionResult(site.actions().size() == logged + lines_in_a_day)
               << "not every line was saved:" << op.screen_text());
        return seconds;
    };
    const Round bare_day = [&] {
        std::vector<std::string> day(lines_in_a_day);
        int number = agency.charge_count() + employee * lines_in_a_day;
        // The charges are composed before the clock starts, so that the bare side is timed for its
        // writes alone.
        for (std::string& charge : day) charge = agency.charge(number++);
        return seconds_of([&] {
            // 40 saves of three durable writes each make the 120 in the row's label.
            for (const std::string& charge : day) bare.save(charge);
        });
    };
    return side_by_side(save_rounds, our_day, bare_day);
}

// In a program just started, which has nothing of the file in memory yet.
Round find_a_day(Agency& agency) {
    return [&site = agency.site()] {
        Operator op(site, run_tsdaily);
        op.type(five_pages);
        // Employee 50 lies beyond those whose days the save rounds add, which count up from 0 for
        // 21 rounds. Starting the program and choosing the pages come before the timing.
        const double seconds = seconds_to_answer(op, "<F4>" + Agency::employee_code(50) + "\n1\n1\n20<F9>");
        expect(op.sees(record_commands));
        expect(op.sees(6, " 8.00"));  // the day's hours
        return seconds;
    };
}

}  // namespace

void measure_timesheet(Table& table, Agencies& agencies) {
    table.heading("TSDAILY, on 1,000,000 charges");
    table.ratio("save of a 40-line day / 120 bare durable writes", saves(agencies.large), 1.5);
    table.ratio("finding a day / the same on 1,000",
                side_by_side(search_rounds, find_a_day(agencies.large), find_a_day(agencies.small)), 2);
}

}  // namespace jc::bench
