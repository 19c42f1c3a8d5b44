/*
 * Starts a program from the shared area it was handed, sends it on to the next one, and catches
 * the errors in between. `run_trapped` calls the program; an Error goes to the error hook, then
 * the report, then the way out, which is retried for as long as it fails and Esc is not pressed.
 * The report reads the station's file block, so whatever fails must have left its file name there.
 */
#include "shell/station.h"

namespace jc {
namespace {

Ending nested_error_handler(Station& station, const Error& first_error, const ErrorTrap& trap) {
    for (;;) {
        try {
            return trap.way_out(first_error);
        } catch (const Error& error) {
            station.display.clear_and_show_message("Cannot leave.  Press <Esc> to end, or any other key to try again.");
            if (station.display.wait_any_key() == keys::esc) return {error.summary()};
        }
    }
}

Ending error_handler(Station& station, const Error& error, const ErrorTrap& trap) {
    // Runs ahead of the way out, so a next program that the hook chooses is the one chained to.
    if (trap.error_hook) trap.error_hook();
    error_report(station.display, error, station.files.block, station.common.control_string.station_id());
    return nested_error_handler(station, error, trap);
}

}  // namespace

Stamp::Stamp(const DateTime& time)
    : year(zero_filled(time.year % 100, 2)),
      month(zero_filled(time.month, 2)),
      day(zero_filled(time.day, 2)),
      hour(zero_filled(time.hour, 2)),
      minute(zero_filled(time.minute, 2)) {}

void Station::start_up() {
    if (const auto encoded = platform.handed_over()) common = SharedCommon::decode(*encoded);
    if (common.run_option.empty()) {
        throw Error(ErrorNumber::not_started_from_menu, "This program cannot run by itself.  Start it from the menu.");
    }
    const ControlString& options = common.control_string;
    // Must come before the colors are read, since those are taken from places within the string.
    if (options.text.size() < ControlString::minimum_length) {
        throw Error(ErrorNumber::not_started_from_menu,
                    "The site options handed over are cut short.  Start this program from the menu.");
    }
    common.window_colors = options.colors(ControlOption::window_fg, ControlOption::window_bg);
    common.text_colors = options.colors(ControlOption::text_fg, ControlOption::text_bg);
    common.field_colors = options.colors(ControlOption::field_fg, ControlOption::field_bg);
    today = now();
}

void Station::chain_to(const std::string& program) {
    files.block.file_name = program;  // so that a failure is reported with the program's name
    files.block.op = KeyedFileOp::open;
    chain(platform, program, common);
}

Ending run_trapped(Station& station, const std::function<Ending()>& program, const ErrorTrap& trap) {
    try {
        return program();
    } catch (const Error& error) {
        return error_handler(station, error, trap);
    }
}

}  // namespace jc
