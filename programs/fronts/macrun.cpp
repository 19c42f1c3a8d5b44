/*
 * Carries the month-end run over two starts of the same program, told apart by `run_option` in the
 * shared area. The area is filled in before each `chain_to`, because the next program works from
 * what it finds there. Errors on the way come to `recover`, which tries to get back to the menu.
 */
#include "programs/fronts/fronts.h"
#include "shell/station.h"

namespace jc {
namespace {

constexpr const char* second_pass = "1LOOP";

void hand_over(Station& station) {
    SharedCommon& common = station.common;
    ControlString& options = common.control_string;
    common.program_name = "MACRUN";
    common.next_program = "JCFEOM";
    // Tested ahead of the call kind, which still says month end on the second pass; the other way
    // round the option program would be started again and again.
    if (common.run_option == second_pass) {
        common.run_option = "M";
        station.chain_to(common.next_program);
    } else if (options.code(ControlOption::call_kind) == ControlString::month_end_call) {
        options.set(ControlOption::options_flag_1, 1);
        options.set(ControlOption::options_flag_2, 1);
        common.next_program = "MACRUN";
        common.run_option = second_pass;
        station.chain_to("TSYROPTS");
    } else {
        station.display.beep();
        station.display.print("INVALID CALL");
        station.display.show();
        options.set(ControlOption::call_kind, 0);
        station.chain_to(common.return_program);
    }
}

Ending recover(Station& station, int error_count, const Error& first_error) {
    SharedCommon& common = station.common;
    if (common.return_program.empty()) return {first_error.summary()};  // started by hand: nowhere to go back to
    if (error_count >= 3) return {"*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"};
    // Only the first error resets the shared area. If the menu cannot be started, that counts as
    // the second error and it is tried once more; the third gives up.
    if (error_count == 1) {
        common.next_program = common.return_program;
        common.control_string.set(ControlOption::call_kind, 0);
    }
    station.chain_to(common.return_program);
    return {};
}

}  // namespace

Ending run_macrun(Platform& platform) {
    Station station(platform);
    int error_count = 0;
    const auto program = [&] {
        station.start_up();
        hand_over(station);
        return Ending{};
    };
    return run_trapped(station, program,
                       {.way_out = [&](const Error& error) { return recover(station, ++error_count, error); }});
}

}  // namespace jc
