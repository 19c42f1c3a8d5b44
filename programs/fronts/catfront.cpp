#include "programs/fronts/fronts.h"
#include "shell/station.h"

namespace jc {
namespace {

void report_missing_program(Display& display) {
    display.color({15, 0});
    display.clear();
    display.beep();
    display.print_at(12, 2, "Billing Category change program missing.  Press <Esc> to return to the menu.");
    while (display.wait_any_key() != keys::esc) {
    }
}

// `complaint` is what brought the program here; it ends with that when there is no menu to go back to.
Ending return_to_menu(Station& station, const Error& complaint) {
    if (station.common.return_program.empty()) return {complaint.summary()};
    try {
        station.chain_to(station.common.return_program);
        return {};
    } catch (const Error& error) {
        return {error.summary()};
    }
}

}  // namespace

Ending run_catfront(Platform& platform) {
    Station station(platform);
    try {
        station.start_up();
    } catch (const Error& error) {
        return return_to_menu(station, error);
    }
    try {
        station.chain_to("JCUBCAT1");
        return {};
    } catch (const Error& error) {
        report_missing_program(station.display);
        return return_to_menu(station, error);
    }
}

}  // namespace jc
