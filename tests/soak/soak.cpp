/*
 * Gives the load tests their random streams, their numbering of stations and records, and their
 * checks of screens and files. Two environment variables steer a run: one multiplies the work, the
 * other moves every random stream. A station's number, counted from 0, yields both its id and the
 * first digits of its tags, so records of different stations stay apart in shared files.
 */
#include "tests/soak/soak.h"

#include <cstdlib>
#include <iostream>
#include <map>

#include "programs/abentry/abentry.h"
#include "programs/appmain/appmain.h"
#include "programs/bhentry/bhentry.h"
#include "programs/ctlmain/ctlmain.h"
#include "programs/esentry/esentry.h"
#include "programs/mxentry/mxentry.h"
#include "programs/opentry/opentry.h"
#include "programs/ratemain/ratemain.h"
#include "programs/rtentry/rtentry.h"
#include "programs/shmain/shmain.h"
#include "programs/taxmain/taxmain.h"
#include "programs/tsdaily/tsdaily.h"
#include "programs/tsjob/tsjob.h"
#include "runtime/keyed/database.h"
#include "runtime/windows/windows.h"
#include "site/sample_site.h"

namespace jc::test {
namespace {

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? whole_value(value) : otherwise;
}

}  // namespace

int soak_scale() {
    return setting("JC_SOAK_SCALE", 1);
}

// Seed 1 gives stream 5 the start 1005, seed 2 gives it 2005; streams below 1000 never share a
// start.
Dice::Dice(int stream) : engine_(setting("JC_SOAK_SEED", 1) * 1000 + stream) {}

Program program_of(const MainJob& job) {
    const std::map<std::string_view, Program> programs{
        {"TSJOB", run_tsjob},     {"TSDAILY", run_tsdaily}, {"OPENTRY", run_opentry},   {"MXENTRY", run_mxentry},
        {"ABENTRY", run_abentry}, {"RTENTRY", run_rtentry}, {"ESENTRY", run_esentry},   {"BHENTRY", run_bhentry},
        {"APPMAIN", run_appmain}, {"CTLMAIN", run_ctlmain}, {"RATEMAIN", run_ratemain}, {"TAXMAIN", run_taxmain},
        {"SHMAIN", run_shmain},
    };
    // Throws std::out_of_range for a program that the table lacks.
    return programs.at(job.program);
}

// Station 3 and number 1234 give "13", "0012" and ".34", so "130012.34". Tags stay distinct for
// stations below 90 and numbers below 1000000.
std::string tag_of(int station, int number) {
    return std::to_string(10 + station) + zero_filled(number / 100, 4) + "." + zero_filled(number % 100, 2);
}

std::string station_id_of(int station) {
    return zero_filled(station + 1, 3);
}

void add_sample_charges(const TestSite& site) {
    add_sample_records(site.data_path(), test_time);
}

std::optional<ErrorNumber> error_shown(const Operator& op) {
    constexpr std::string_view title = "\xCD Error ";
    for (int row = 1; row <= screen_rows; ++row) {
        // Looking at the color of the middle cell first spares most rows the making of their text.
        // It relies on the window's title row crossing the middle column.
        if (op.screen().save_screen_row(row)[screen_columns / 2].colors != error_colors) continue;
        const std::string text = op.screen().row_text(row);
        if (contains(text, title)) return ErrorNumber{whole_value(text.substr(text.find(title) + title.size()))};
    }
    return std::nullopt;
}

testing::AssertionResult every_file_is_sound(const TestSite& site) {
    for (const auto& entry : std::filesystem::directory_iterator(site.data_path())) {
        if (entry.path().extension() != ".IDX") continue;
        Database database(entry.path(), entry.path());
        Statement check(database, "PRAGMA integrity_check(1)");
        std::string verdict;
        // Goes on only while the verdict is empty, so the first message is kept. A check that
        // yields no row leaves it empty, which counts as damage.
        check.for_each_row([&] { return (verdict = check.bytes(0)).empty(); });
        if (verdict != "ok") return testing::AssertionFailure() << entry.path() << ": " << verdict;
    }
    return testing::AssertionSuccess();
}

void report_total(const std::string& total) {
    std::cout << "total: " << total << std::endl;
}

}  // namespace jc::test
