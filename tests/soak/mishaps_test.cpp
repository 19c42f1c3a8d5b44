// The built programs when things go wrong around them: kills, hang-ups, a full disk, a closed directory, damage.
#include <gmock/gmock.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>

#include "tests/soak/soak.h"
#include "tests/support/pty_program.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A station that enters one record after another.
class Typist {
public:
    // Keeps `job` by reference, so the job must outlive the typist.
    Typist(const TestSite& site, const MainJob& job, int station, const PtyOptions& options = {})
        : program({std::string(JC_BIN) + "/MENU", site.data_path(), "--station", station_id_of(station), "--start",
                   std::string(job.program)},
                  options),
          job_(job) {}

    // The opening keys wait for the first screen, and success means that a form is open and ready
    // for enter().
    testing::AssertionResult start() {
        if (auto ready = program.shows(job_.first_screen); !ready) return ready;
        return program.type(job_.opening).type("<F1>").shows("<F9>=Completed");
    }

    // The job's script begins with the "<F1>" that opens a form. A form is already open here, from
    // start() or from the save before, so those four characters are cut off.
    testing::AssertionResult enter(const std::string& tag) {
        return program.type(filled_in(job_.entry.substr(std::string_view("<F1>").size()), tag)).shows(tag);
    }

    // True once the form has given way to a fresh one.
    bool save(const std::string& tag, PtyProgram::Duration limit = PtyProgram::patience) {
        // Two things end the wait: the tag leaves the screen with the old form, or an error window
        // opens, perhaps with the tag still showing. Since a window could also cover the tag, the
        // error is looked for once more before the save counts as acknowledged.
        const auto answered = [&] { return !program.sees(tag) || program.sees("═ Error "); };
        return program.type("<F9>").comes_to(answered, limit) && !program.sees("═ Error ");
    }

    PtyProgram program;

private:
    const MainJob& job_;
};

// Saves records until the station is killed or hung up on, mostly in the middle of a save. Returns the tags of those
// that were acknowledged.
std::vector<std::string> work_until_cut_off(const TestSite& site, const MainJob& job, int station, int lives) {
    // The station's number picks the stream, so its choices repeat from run to run, though the
    // moment of each cut still depends on real timing.
    Dice dice(station);
    std::vector<std::string> acknowledged;
    // Counts on through all lives, so that no tag of this station is used twice.
    int number = 0;
    for (int life = 0; life < lives; ++life) {
        Typist typist(site, job, station);
        EXPECT_TRUE(typist.start());
        Clock::duration save_time{};
        for (int saves = 1 + dice.below(3); saves > 0; --saves) {
            const std::string tag = tag_of(station, ++number);
            EXPECT_TRUE(typist.enter(tag));  // a timesheet's lock left behind would stop this
            const auto began = Clock::now();
            EXPECT_TRUE(typist.save(tag)) << typist.program.screen().text();
            save_time = Clock::now() - began;
            // Reached only after save() has returned, so the list holds nothing from the
            // interrupted save below. That record may be stored or not.
            acknowledged.push_back(tag);
        }
        EXPECT_TRUE(typist.enter(tag_of(station, ++number)));
        typist.program.type("<F9>");
        // Waits 0 to 119 percent of the time the last save took. After a save of 50 ms, a throw of
        // 90 cuts at 45 ms, within the save; throws above 100 tend to fall just after it.
        std::this_thread::sleep_for(save_time * dice.below(120) / 100);
        if (dice.one_in(2)) {
            typist.program.send_signal(SIGKILL);
        } else {
            typist.program.hang_up();
        }
        // The old program must be gone before the next life starts under the same station id.
        EXPECT_TRUE(typist.program.exit_status().has_value());
        // A failure in any station's thread counts for the whole test, so the other stations stop
        // too, at the end of their current life.
        if (testing::Test::HasFailure()) break;
    }
    return acknowledged;
}

TEST(Mishaps, StationsKilledOrHungUpLoseNoAcknowledgedSaveAndLeaveNoLock) {
    const TestSite site;
    const int lives = 4 * soak_scale();
    std::vector<std::future<std::vector<std::string>>> stations;
    for (const char* program : {"TSJOB", "TSDAILY", "OPENTRY", "MXENTRY", "ABENTRY", "RTENTRY"}) {
        // The size is read before the new future is added, so the six programs become stations 0
        // to 5.
        stations.push_back(std::async(std::launch::async, work_until_cut_off, std::cref(site),
                                      std::cref(main_job_of(program)), stations.size(), lives));
    }
    std::vector<std::string> acknowledged;
    // get() waits for its station, so the files are examined only when no station is working any
    // more.
    for (auto& station : stations) std::ranges::move(station.get(), std::back_inserter(acknowledged));

    EXPECT_TRUE(every_file_is_sound(site));
    std::string stored;
    for (const std::string& image : site.records("JCMASTER")) stored += image;
    for (const std::string& tag : acknowledged) EXPECT_TRUE(contains(stored, tag)) << tag << " is lost";
    report_total(std::to_string(lives * stations.size()) + " stations killed or hung up, " +
                 std::to_string(acknowledged.size()) + " acknowledged saves, none lost");
}

// The window's text, which may be folded anywhere, as one word.
std::string error_window(PtyProgram& program) {
    EXPECT_TRUE(program.shows("Press any key"));
    std::string text;
    for (int row = 3; row <= 24; ++row) {
        const std::string line = program.screen().row(row);
        // Takes the row from its first border up to its last. The left border comes along and is
        // dropped below with the blanks, as its bytes are not printable ASCII; "disk is full" thus
        // becomes "diskisfull" wherever it was folded.
        if (contains(line, "║")) text += line.substr(line.find("║"), line.rfind("║") - line.find("║"));
    }
    std::erase_if(text, [](char c) { return c <= ' ' || c > '~'; });
    return text;
}

TEST(Mishaps, AFullDiskIsReportedAndKeepsWhatWasSaved) {
    const TestSite site;
    const auto fill_disk = [] {
        // Limits the size of each single file, in bytes. The limit survives exec and leaves the
        // test process itself alone.
        const rlimit room{32768, 32768};
        setrlimit(RLIMIT_FSIZE, &room);
    };
    Typist typist(site, main_job_of("TSJOB"), 0, {.before_exec = fill_disk});
    ASSERT_TRUE(typist.start());
    // Both the number of the next tag and the count of good saves. The bound of 1000 ends the loop
    // even if no write is ever refused.
    std::size_t saved = 0;
    while (saved < 1000 && typist.enter(tag_of(0, saved)) && typist.save(tag_of(0, saved))) ++saved;

    EXPECT_THAT(error_window(typist.program), testing::ContainsRegex("diskisfull.*JCMASTER.IDX"));
    // Equality checks both sides: no earlier record is lost, and the refused one has left nothing
    // behind.
    EXPECT_EQ(site.records("JCMASTER").size(), saved);
    EXPECT_TRUE(every_file_is_sound(site));
}

TEST(Mishaps, AReadOnlyDirectoryIsReportedAndNeverLooksLikeASave) {
    const TestSite site;
    // Takes effect at exec, where user 0 then gains no capabilities. Without the privilege to set
    // it the call fails, which does no harm, as the permission bits bind an ordinary user anyway.
    const auto without_privilege = [] { prctl(PR_SET_SECUREBITS, SECBIT_NOROOT); };  // root could write all the same
    Typist typist(site, main_job_of("TSJOB"), 0, {.before_exec = without_privilege});
    ASSERT_TRUE(typist.start() && typist.enter("1.00") && typist.save("1.00") && typist.enter("3.00"));

    // The second record is already typed, so only its save meets the closed directory.
    fs::permissions(site.data_path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(typist.save("3.00"));
    // Comes before the remaining checks, which read the files again. The error window waits for a
    // key, so its text can still be read.
    fs::permissions(site.data_path(), fs::perms::owner_all);
    EXPECT_THAT(error_window(typist.program), testing::ContainsRegex("Nopermission.*JCCONTRL.IDX"));
    EXPECT_EQ(site.records("JCMASTER").size(), 1);
}

TEST(Mishaps, AFileDamagedUnderAProgramIsReportedAndNeverLooksLikeASave) {
    const TestSite site;
    Typist typist(site, main_job_of("TSJOB"), 0);
    ASSERT_TRUE(typist.start() && typist.enter("1.00"));
    // Opening for both reading and writing keeps the file's length; only its first 8192 bytes are
    // replaced. The temporary stream closes at the end of the statement, so the damage is in place
    // before the save.
    std::fstream(site.data_path() + "JCMASTER.IDX", std::ios::in | std::ios::out) << std::string(8192, 'x');

    EXPECT_FALSE(typist.save("1.00"));
    EXPECT_THAT(error_window(typist.program), testing::HasSubstr("JCMASTER.IDXisdamaged"));
    EXPECT_EQ(site.actions(), "");
}

}  // namespace
}  // namespace jc::test
