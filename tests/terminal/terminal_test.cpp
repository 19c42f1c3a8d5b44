// The built programs on a pseudo-terminal: what only a real process and a real terminal can show.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/plain_file.h"
#include "runtime/shared_common.h"
#include "runtime/text.h"
#include "tests/support/main_jobs.h"
#include "tests/support/pty_program.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Its appearance tells that the menu is up, at the start and again after a job.
constexpr std::string_view menu_screen = "Press a letter";

class FromTheMenu : public testing::TestWithParam<MainJob> {};

// Goes the whole way through one process: menu, program, menu, exit. The amount 4711.00 is put
// into both the typed entry and the expected record, which ties the stored record to these keys.
TEST_P(FromTheMenu, DoesItsMainJobAndComesBack) {
    const MainJob& job = GetParam();
    const TestSite site;
    PtyProgram menu({JC_BIN "/MENU", site.data_path()});
    ASSERT_TRUE(menu.shows(menu_screen));
    menu.send({&job.menu_letter, 1});
    ASSERT_TRUE(menu.shows(job.first_screen));
    menu.type(job.opening).type(filled_in(job.entry, "4711.00")).type(job.adds_records() ? "<F9><Esc><Esc>" : "<F9>");
    // The last Esc is held back until the menu shows, so that it reaches the menu and not the
    // program before it.
    ASSERT_TRUE(menu.shows(menu_screen));
    menu.type("<Esc>");

    EXPECT_EQ(menu.exit_status(), 0);
    // This can still be asked after the exit, because the test's own end of the terminal stays
    // open.
    EXPECT_TRUE(menu.is_in_line_mode());
    EXPECT_THAT(site.records(std::string(job.file)), Contains(HasSubstr(filled_in(job.stored, "4711.00"))));
}

INSTANTIATE_TEST_SUITE_P(EachProgram, FromTheMenu, testing::ValuesIn(main_jobs().begin(), main_jobs().end()),
                         [](const auto& test) { return test.param.name(); });

// A copy of the installation, with scripts standing in for the programs of the suite that are not ours.
class Fronts : public testing::Test {
protected:
    // Only these three programs are copied. Any other is missing until `stand_in` writes it, which
    // is how a test gets a chain that fails.
    Fronts() {
        fs::create_directory(installation_);
        for (const char* program : {"MENU", "MACRUN", "CATFRONT"}) fs::copy(fs::path(JC_BIN) / program, installation_);
    }
    ~Fronts() override { fs::remove_all(installation_); }

    // The script keeps what it was handed, and passes it on to `next`.
    void stand_in(const std::string& program, const std::string& next) const {
        // The relative names rest on the script running with the copy as its current directory,
        // where `handed_to` looks for the .got file. exec keeps the process, so the exit status is
        // that of `next`, and the environment passes on unchanged. The stream closes at the end of
        // the statement, before the file is run.
        std::ofstream(installation_ / program)
            << "#!/bin/sh\nprintf %s \"$JC_SHARED_COMMON\" > " << program << ".got\nexec ./" << next << "\n";
        // A file written through a stream has no execute permission of its own.
        fs::permissions(installation_ / program, fs::perms::owner_all);
    }

    SharedCommon handed_to(const std::string& program) const {
        // If the script did not run there is no .got file, and an empty string is decoded instead.
        return SharedCommon::decode(read_whole_file(installation_ / (program + ".got")).value_or(""));
    }

    // Uses the MENU in the copy, so that programs are looked for beside the scripts; the function
    // of this name further down uses the build's.
    std::vector<std::string> start(const std::string& program) const {
        return {installation_ / "MENU", site_.data_path(), "--start", program};
    }

    TestSite site_;
    // Beside the build, since a temporary file system may forbid running programs.
    fs::path installation_ = JC_BIN "-copy-" + std::to_string(getpid());
};

// The run passes through MACRUN twice: the first script hands back to it, and it then goes on to
// JCFEOM, whose script ends in MENU. No key is typed, so the chain has to reach its end unaided.
TEST_F(Fronts, MonthEndRunsTheOptionProgramAndThenTheMonthEndProgram) {
    stand_in("TSYROPTS", "MACRUN");
    stand_in("JCFEOM", "MENU");
    EXPECT_EQ(PtyProgram(start("MACRUN")).exit_status(), 0);
    EXPECT_EQ(handed_to("TSYROPTS").run_option, "1LOOP");
    EXPECT_EQ(handed_to("JCFEOM").run_option, "M");
    EXPECT_EQ(handed_to("JCFEOM").data_path, site_.data_path());
}

// The first two runs have no script for the program they need, so each must show its message, take
// a key and still exit with 0. The third finds the script just written and goes through.
TEST_F(Fronts, AFailedChainLeavesTheTerminalUsableAndLeadsBackToTheMenu) {
    PtyProgram month_end(start("MACRUN"));
    ASSERT_TRUE(month_end.shows("TSYROPTS could not be started"));
    EXPECT_EQ(month_end.type("x").exit_status(), 0);

    PtyProgram categories(start("CATFRONT"));
    ASSERT_TRUE(categories.shows("Billing Category change program missing."));
    EXPECT_EQ(categories.type("<Esc>").exit_status(), 0);

    stand_in("JCUBCAT1", "MENU");
    EXPECT_EQ(PtyProgram(start("CATFRONT")).exit_status(), 0);
    EXPECT_EQ(handed_to("JCUBCAT1").return_program, "MENU");
}

std::vector<std::string> start(const TestSite& site, const std::string& program) {
    return {JC_BIN "/MENU", site.data_path(), "--start", program};
}

// F1 is sent as raw bytes, because `type` knows only xterm's sequences and the Linux console sends
// others. Each case replaces one variable and leaves the rest at their defaults.
TEST(Terminal, DrawsFramesAndTakesKeysUnderEveryTerminalTypeAndLocale) {
    struct Case {
        std::vector<std::string> environment;
        std::string_view f1;
    };
    const Case cases[] = {
        {{"TERM=xterm-256color"}, "\x1BOP"},
        {{"TERM=tmux-256color"}, "\x1BOP"},
        {{"TERM=screen"}, "\x1BOP"},
        {{"TERM=linux"}, "\x1B[[A"},
        {{"LANG=C"}, "\x1BOP"},
    };
    for (const auto& [environment, f1] : cases) {
        SCOPED_TRACE(environment.front());
        const TestSite site;
        PtyProgram program(start(site, "SHMAIN"), {.environment = environment});
        ASSERT_TRUE(program.shows("<F1>=Add"));
        program.send(f1);
        program.type("ca\ncafé");
        program.send("€\x1B[1;5C");  // outside the code page, and a key we don't know: neither may act as Esc
        program.type("<F12>");
        // Waiting for the window keeps the next Esc apart from the keys before it, and shows that
        // F12 still worked after the unknown ones.
        ASSERT_TRUE(program.shows("═ Calculator ═"));
        EXPECT_EQ(program.type("<Esc><F9><Esc><Esc>").exit_status(), 0);
        // The code is stored in capitals, é is the single byte 82 hex of code page 437, and blanks
        // fill the record to 27. Neither the euro sign nor the unknown key leaves a trace in it.
        EXPECT_THAT(site.records("JCSHAND"), Contains(padded("CAcaf\x82", 27)));
    }
}

// One site serves all the programs, since nothing is saved here. Those in the loop are not asked
// to exit; the destructor ends them.
TEST(Terminal, On24RowsTheRuleIsLeftOutButNotItsMark) {
    const TestSite site;
    for (const std::string_view name : {"MENU", "TSJOB", "TSDAILY", "OPENTRY", "MXENTRY", "ABENTRY", "RTENTRY",
                                        "ESENTRY", "BHENTRY", "APPMAIN", "CTLMAIN", "RATEMAIN", "TAXMAIN", "SHMAIN"}) {
        SCOPED_TRACE(name);
        const std::string program(name);
        PtyProgram shown(
            program == "MENU" ? std::vector<std::string>{JC_BIN "/MENU", site.data_path()} : start(site, program),
            {.rows = 24});
        ASSERT_TRUE(shown.shows(program == "MENU" ? menu_screen : main_job_of(program).first_screen));
        const std::string title = program == "RATEMAIN" ? "JCDRATE1" : program;  // by the mode it runs in
        EXPECT_THAT(shown.screen().row(1), testing::StartsWith("  " + title + " "));
    }
    PtyProgram program(start(site, "TSJOB"), {.rows = 24});
    ASSERT_TRUE(program.shows("Press <Enter> to ADD"));
    ASSERT_TRUE(program.type("<Ctrl-D>").shows("* TSJOB"));
    // Both ends of the form are checked: the first field is on row 3 and the prompt is still on
    // row 24, the last.
    EXPECT_THAT(program.screen().row(3), HasSubstr("Client code"));
    EXPECT_THAT(program.screen().row(24), HasSubstr("Press <Enter> to ADD"));
}

// The warning that a stored charge is being moved to another job is drawn from the rule's row down to the prompt's.
TEST(Terminal, On24RowsAWindowOverTheRuleShowsItsTopEdgeOnTheTitleRow) {
    std::string top_edge = "╔";
    // With its corners the edge is 60 columns wide. After two blanks and a name padded to 9 it
    // covers columns 12 to 71, which hides the "Sta" of "Station 001" and leaves "tion 001 " in
    // columns 72 to 80.
    for (int i = 0; i < 58; ++i) top_edge += "═";
    for (const std::string_view name : {"TSJOB", "MXENTRY", "OPENTRY"}) {
        SCOPED_TRACE(name);
        const TestSite site;
        const MainJob& job = main_job_of(name);
        PtyProgram program(start(site, std::string(name)), {.rows = 24});
        ASSERT_TRUE(program.shows(job.first_screen));
        // Stores a charge on job 1 of client 100, leaves the form and finds the charge again,
        // because the warning concerns stored charges only.
        program.type(filled_in(job.entry, "1")).type("<F9><Esc><F4>100\n1<F9>");
        ASSERT_TRUE(program.shows("<F2>=Chg"));
        ASSERT_TRUE(program.type("<F2>\n2\n<F9>").shows("║WARNING: You have just changed"));
        ASSERT_TRUE(program.shows("╚═"));  // drawn last
        EXPECT_EQ(program.screen().row(1),
                  "  " + std::string(name) + blanks(9 - name.size()) + top_edge + "╗tion 001 ");
        EXPECT_THAT(program.screen().row(2), HasSubstr("║WARNING"));
        EXPECT_THAT(program.screen().row(23), HasSubstr("╚═"));
        // While the window stood, the screen held only "tion 001", so the full words can come only
        // from a redrawn title.
        EXPECT_TRUE(program.type(" ").shows("Station 001"));  // the title, whole again
    }
}

// `resize` blanks the model, so "half typed" has to be drawn afresh by the program. The second
// word is typed while the notice is up, which shows that keys are kept then too.
TEST(Terminal, AWindowThatIsTooSmallShowsANoticeAndLosesNothing) {
    const TestSite site;
    PtyProgram program(start(site, "SHMAIN"));
    ASSERT_TRUE(program.shows("<F1>=Add"));
    ASSERT_TRUE(program.type("<F1>ZZ\nhalf").shows("half"));
    program.resize(10, 60);
    ASSERT_TRUE(program.shows("enlarge"));
    program.type(" typed");
    program.resize(30, 100);
    EXPECT_TRUE(program.shows("half typed"));
}

// Code page 437 has the signs ← and • for the bytes 1B and 07 hex. Had the bytes gone out raw, the
// model would have swallowed ESC ] 0, dropped the bell and shown just ";title".
TEST(Terminal, StoredTextCannotSendControlSequences) {
    const TestSite site;
    site.add("JCSHAND", "ZZ\x1B]0;title\x07");
    PtyProgram program(start(site, "SHMAIN"));
    ASSERT_TRUE(program.shows("<F1>=Add"));
    EXPECT_TRUE(program.type("<F4>ZZ<F9>").shows("←]0;title•"));
}

TEST(Terminal, IsRestoredWhenTheProgramIsToldToStop) {
    const TestSite site;
    PtyProgram program(start(site, "SHMAIN"));
    ASSERT_TRUE(program.shows("<F1>=Add"));
    // Line mode must be off first, or finding it on at the end would prove nothing.
    EXPECT_FALSE(program.is_in_line_mode());
    program.send_signal(SIGTERM);
    // An ordinary failing exit, not 143, shows that the program caught the signal and ended by
    // itself.
    EXPECT_EQ(program.exit_status(), EXIT_FAILURE);
    EXPECT_TRUE(program.is_in_line_mode());
}

// The programs are run directly, without the menu and without a data path. The message waits for a
// key, and the exit must still count as a failure.
TEST(StartedByHand, EveryEntryProgramSaysToUseTheMenuAndFails) {
    for (const MainJob& job : main_jobs()) {
        SCOPED_TRACE(job.program);
        PtyProgram program({JC_BIN "/" + std::string(job.program)});
        ASSERT_TRUE(program.shows("Error 245"));
        ASSERT_TRUE(program.shows("Start it from the menu."));
        EXPECT_EQ(program.type("x").exit_status(), EXIT_FAILURE);
    }
}

TEST(StartedByHand, WithoutATerminalItSaysSoOnStandardError) {
    // Runs in the child once the standard descriptors are in place, so only input is missing and
    // the message still arrives through the terminal.
    const auto take_input_away = [] { close(STDIN_FILENO); };
    PtyProgram program({JC_BIN "/TSJOB"}, {.before_exec = take_input_away});
    EXPECT_EQ(program.exit_status(), EXIT_FAILURE);
    // Looks in the raw output, since the message is written without any screen being drawn.
    EXPECT_THAT(program.output(), HasSubstr("needs a terminal"));
}

}  // namespace
}  // namespace jc::test
