#include "site/menu.h"

#include "tests/support/faults.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using namespace std::string_literals;

class Menu : public testing::Test {
protected:
    Operator open(std::vector<std::string> options = {}, const Start& start = {}) {
        options.push_back(site_.data_path());
        return {site_, [options](Platform& platform) { return run_menu(platform, parse_menu_arguments(options)); },
                start};
    }

    // The menu as a program that `op` started chains back to it.
    Operator come_back(const Operator& op) {
        return {site_,
                [](Platform& platform) { return run_menu(platform, std::nullopt); },
                {.handed_over = op.common_handed_on().encode()}};
    }

    static std::string control(const Operator& op, std::size_t position, std::size_t width = 1) {
        return op.common_handed_on().control_string.text.substr(position - 1, width);
    }

    TestSite site_;
};

TEST_F(Menu, StartsTheProgramChosenAndOnlyTheMonthEndGetsItsCallKind) {
    const struct {
        const char* keys;
        const char* program;
        const char* option = "1";
    } cases[] = {
        {"\n", "TSJOB"},        {"<Down>\n", "TSDAILY"}, {"<Up>\n", "CATFRONT"},  {"k", "RATEMAIN"},
        {"L", "RATEMAIN", "2"}, {"o", "MACRUN"},         {"q@<F1><Esc>", "", ""},
    };
    for (const auto& choice : cases) {
        Operator op = open();
        op.leave(choice.keys);
        EXPECT_EQ(op.chained_to(), choice.program);
        EXPECT_EQ(op.common_handed_on().run_option, choice.option);
        EXPECT_EQ(op.common_handed_on().control_string.code(ControlOption::call_kind) == 2,
                  choice.program == "MACRUN"s);
    }
}

TEST_F(Menu, HandsOverTheSitesSettings) {
    const Operator usual = open({"--start", "TSJOB"});
    EXPECT_EQ(usual.common_handed_on().data_path, site_.data_path());
    EXPECT_EQ(usual.common_handed_on().return_program, "MENU");
    EXPECT_EQ(usual.common_handed_on().gl_installed, -1);
    EXPECT_EQ(control(usual, 1, 4), "\x01"s + "001");
    EXPECT_EQ(control(usual, 165), "1");
    EXPECT_EQ(control(usual, 174, 4), "\x3E\x86\x2E\x42");  // F4, F12, Alt-C, F8
    EXPECT_EQ(control(usual, 300, 2), "\0\0"s);
    EXPECT_FALSE(usual.common_handed_on().control_string.day_first());

    site_.settings = {.multi_user = false,
                      .gl_installed = false,
                      .estimating_installed = false,
                      .control_file_optional = true,
                      .hint_off = true,
                      .day_first = true,
                      .header = {1, 2},
                      .header_border = 5,
                      .window = {3, 4},
                      .text = {6, 7},
                      .field = {8, 9},
                      .message = {10, 11},
                      .prompt = {12, 13}};
    site_.save_settings();
    const Operator other = open({"--station", "B07", "--start", "TSJOB"});
    EXPECT_EQ(other.common_handed_on().gl_installed, 0);
    EXPECT_EQ(control(other, 1, 4), "\0B07"s);
    EXPECT_EQ(control(other, 62, 13), "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D");
    EXPECT_EQ(control(other, 106) + control(other, 161) + control(other, 165) + control(other, 180), "\0"s + "1\0X"s);
}

TEST_F(Menu, ComesBackToTheSameStationAndLineWithTheMonthEndCallOver) {
    Operator first = open({"--station", "B07"});
    first.leave("o");
    Operator second = come_back(first);
    EXPECT_TRUE(second.sees(1, "Station B07"));
    second.leave("<Up>\n");
    EXPECT_EQ(second.chained_to(), "SHMAIN");
    EXPECT_EQ(control(second, 160), "\0"s);
}

TEST_F(Menu, WithStartItChainsAtOnceAndEndsWhenControlComesBack) {
    const Operator first = open({"--start", "RATEMAIN", "--option", "2"});
    EXPECT_EQ(first.chained_to(), "RATEMAIN");
    EXPECT_EQ(first.common_handed_on().run_option, "2");

    const Operator second = come_back(first);
    EXPECT_TRUE(second.has_ended());
    EXPECT_EQ(second.chained_to(), "");
    EXPECT_EQ(second.ending().complaint, "");
}

TEST_F(Menu, AProgramThatCannotBeStartedIsReportedAndTheMenuGoesOn) {
    Operator op = open({}, {.missing_programs = {"TSJOB"}});
    EXPECT_TRUE(op.type("a").sees("TSJOB could not be started."));
    op.leave(" b");
    EXPECT_EQ(op.chained_to(), "TSDAILY");
}

TEST(MenuArguments, ThoseThatMakeNoSenseAreRefused) {
    using enum ErrorNumber;
    const struct {
        std::vector<std::string> arguments;
        ErrorNumber number;
        const char* words;
    } cases[] = {
        {{}, bad_input, "not named"},
        {{"site", "other"}, bad_input, "\"other\""},
        {{"--fast", "site"}, bad_input, "\"--fast\""},
        {{"site", "--start"}, bad_input, "needs a value"},
        {{"site", "--start", "TSJOB", "--option", ""}, bad_input, "needs a value"},
        {{"site", "--option", "2"}, bad_input, "goes with --start"},
        {{"site", "--station", "01"}, bad_name, "station id"},
        {{"site", "--station", "../"}, bad_name, "station id"},
    };
    for (const auto& bad : cases) {
        EXPECT_TRUE(raises(bad.number, bad.words, [&] { parse_menu_arguments(bad.arguments); })) << bad.words;
    }
    // The menu changes its directory, so the site's must not depend on it.
    EXPECT_EQ(parse_menu_arguments({"site"}).data_path, std::filesystem::current_path() / "site/");
}

}  // namespace
}  // namespace jc::test
