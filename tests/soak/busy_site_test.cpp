// Thirty-two stations, each a process of its own, adding, changing and deleting the same jobs' records.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "datafiles/charge_records.h"
#include "tests/soak/soak.h"
#include "tests/support/key_script.h"
#include "tests/support/lifelike_figures.h"

namespace jc::test {
namespace {

constexpr int station_count = 32;
// What may turn a valid entry away on a busy site: another station holds the employee's timesheet or the record,
// or the record that there may be only one of is already on file.
constexpr std::string_view turned_away_notes[] = {"Another station is updating", "Duplicates not allowed."};

// The station writes this file in its own process and the test reads it afterwards, so both take
// the name from here.
std::string acknowledged_path(const TestSite& site, int station) {
    return site.data_path() + "acknowledged." + station_id_of(station);
}

// One station's work: it opens programs at random, adds, changes or deletes records in them, and
// notes the tag of each entry it saw accepted. What it notes is later held against the logs.
class BusyStation {
public:
    BusyStation(const TestSite& site, int station)
        : site_(site),
          station_(station),
          dice_(station),
          figures_(dice_.below(1 << 30)),
          acknowledged_(acknowledged_path(site, station)) {}

    // Each visit runs one program for five tasks. A failure ends the work before the next visit.
    void work(int visits) {
        for (int visit = 0; visit < visits && !testing::Test::HasFailure(); ++visit) {
            const MainJob& job = dice_.one_of(charge_jobs());
            Operator op(site_, program_of(job), {.station = station_id_of(station_)});
            press(op, job.opening);
            for (int task = 0; task < 5; ++task) {
                op.clock.minute = dice_.below(60);  // so that every change alters the record
                if (dice_.one_in(2)) {
                    add(op, job);
                } else {
                    change_or_delete(op);
                }
                // Backs out of whatever form or message the task ended in. The limit of ten keeps
                // a stuck screen from looping forever.
                for (int tries = 0; tries < 10 && !op.sees(24, "<F1>=Add"); ++tries) press(op, "<Esc>");
            }
            op.leave("<Esc>");
        }
    }

private:
    // Types one key at a time and looks at the screen after each, so a note that the next key
    // would clear is still caught. A failed ASSERT leaves only this function; later calls then
    // type nothing.
    void press(Operator& op, std::string_view script) {
        for (const Key key : parse_keys(script)) {
            if (testing::Test::HasFailure()) return;
            op.type(std::vector{key});
            ASSERT_FALSE(error_shown(op)) << op.screen_text();
            for (const std::string_view note : turned_away_notes) turned_away_ = turned_away_ || op.sees(note);
        }
    }

    // A record is acknowledged when its form has given way to a fresh one. Any other valid entry that does not
    // get there is a failure.
    void add(Operator& op, const MainJob& job) {
        // The counter rises even when the entry is turned away, so a station never uses a tag
        // twice.
        const std::string tag = tag_of(station_, ++adds_);
        const std::string figure =
            figure_is_hours(job) ? figures_.hours(job.program == "TSJOB") : figures_.amount(5000, true);
        // A note met during an earlier change or delete must not excuse a refusal of this entry.
        turned_away_ = false;
        press(op, filled_in(job.entry, tag, 1 + dice_.below(8), figure));
        if (turned_away_) return;
        // The tag still on the screen shows that the form took the whole entry; after <F9> its
        // absence shows that a fresh form has come.
        ASSERT_TRUE(op.sees(tag)) << job << " refused " << figure;
        press(op, "<F9>");
        if (turned_away_) return;
        ASSERT_FALSE(op.sees(tag)) << job << " refused " << figure;
        // endl flushes each tag at once, so it is on file even if the process dies later.
        acknowledged_ << tag << std::endl;
    }

    // Everyone goes for the first few records, so that they meet.
    void change_or_delete(Operator& op) {
        press(op, "<F4><F9>");
        // Takes 0 to 2 steps, and so reaches no further than the third record.
        for (int steps = dice_.below(3); steps > 0 && op.sees(24, "<F2>=Chg"); --steps) press(op, "<F7>");
        if (!op.sees(24, "<F2>=Chg")) return;
        press(op, dice_.one_in(3) ? "<F3>y" : "<F2><F9>");
        // When the screen announces the record as it is now stored, Enter goes on from there and
        // <F9> saves it.
        if (op.sees("shown as it is now stored")) press(op, "\n<F9>");
    }

    const TestSite& site_;
    int station_;
    // Must stay declared before figures_, whose seed is drawn from it; members are initialized in
    // order of declaration.
    Dice dice_;
    LifelikeFigures figures_;
    std::ofstream acknowledged_;
    bool turned_away_ = false;
    int adds_ = 0;
};

void run_stations(const TestSite& site, int visits) {
    for (int station = 0; station < station_count; ++station) {
        if (fork() != 0) continue;
        BusyStation(site, station).work(visits);
        // Ends the child here; otherwise it would go on with the loop and fork stations of its
        // own. Its failures are recorded only in its own memory, so the exit status carries them
        // to the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Runs until no child is left and wait returns -1. A station killed by a signal also gives a
    // status other than 0.
    for (int status = 0; wait(&status) > 0;) EXPECT_EQ(status, 0);
}

TEST(BusySite, TheLogsAccountForTheFileAndNoSerialIsGivenTwice) {
    const TestSite site;
    add_sample_charges(site);
    // A balance for each record image: up for the file at the start and for images logged as
    // arriving, down for those logged as leaving and for the file at the end. If X is changed to
    // Y, X goes 1, 0 and Y goes 1, 0. Anything but 0 is a record or a log entry without its
    // counterpart.
    std::map<std::string, int> unexplained;
    for (const std::string& image : site.records("JCMASTER")) ++unexplained[image];

    run_stations(site, 4 * soak_scale());

    std::map<char, int> actions;
    std::set<std::string> serials;
    for (int station = 0; station < station_count; ++station) {
        std::string added;
        for (const std::string& entry : site.records("JCLOG" + station_id_of(station))) {
            const Record<AuditLogRecord> log(entry);
            ++actions[log.log_action.letter()];
            const bool arrives = log.log_action == LogAction::added || log.log_action == LogAction::changed_to;
            unexplained[log.master_image.text()] += arrives ? 1 : -1;
            if (log.log_action != LogAction::added) continue;
            // The set spans all stations, so a serial given out by two of them fails here as well.
            EXPECT_TRUE(serials.insert(JobMasterHeader(log.master_image).serial_number.text()).second) << entry;
            added += entry;
        }
        std::ifstream acknowledged(acknowledged_path(site, station));
        // Each acknowledged tag must be among this station's own logged additions.
        for (std::string tag; acknowledged >> tag;) EXPECT_TRUE(contains(added, tag)) << tag << " was never stored";
    }
    for (const std::string& image : site.records("JCMASTER")) --unexplained[image];
    for (const auto& [image, count] : unexplained) EXPECT_EQ(count, 0) << image;

    EXPECT_TRUE(every_file_is_sound(site));
    // Without at least one add, change and delete, the balance above would have proved too little.
    EXPECT_GT(std::min({actions['A'], actions['T'], actions['D']}), 0);
    report_total(std::to_string(station_count) + " stations at once: " + std::to_string(actions['A']) +
                 " records added, " + std::to_string(actions['T']) + " changed, " + std::to_string(actions['D']) +
                 " deleted");
}

}  // namespace
}  // namespace jc::test
