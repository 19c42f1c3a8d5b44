/*
 * Checks that the text of a site.conf becomes the right settings, that writing and reading again
 * gives the same text, and that errors name the line by number. The files are strings passed to
 * parse(), except for the missing one that read() must report.
 */
#include "datafiles/site_settings.h"

#include "tests/support/faults.h"

namespace jc::test {
namespace {

TEST(SiteSettings, ALaterLineWinsAndWhatIsNotGivenKeepsItsDefault) {
    // The text mixes a tab, a trailing comment, a '\r' and a last line without an end, all of
    // which must be accepted.
    const SiteSettings site = SiteSettings::parse(
        "# comment\n\ngl_installed = no\n\tgl_installed=yes # again\r\nmulti_user = no\ndate_order = dmy\n"
        "text_fg = 30\nsupport_operator_code = s01\nconfirmation_word = ok",
        "site.conf");
    EXPECT_TRUE(site.gl_installed);
    EXPECT_FALSE(site.multi_user);
    EXPECT_TRUE(site.day_first);
    // Given a foreground alone, the background keeps its default of 0.
    EXPECT_EQ(site.text, (Colors{30, 0}));
    EXPECT_EQ(site.support_operator_code, "s01") << "a station id is taken as it is";
    EXPECT_EQ(site.confirmation_word, "OK");
    EXPECT_TRUE(site.job_cost_installed);
    EXPECT_FALSE(site.hint_off);

    EXPECT_EQ(SiteSettings::parse(site.to_text(), "site.conf").to_text(), site.to_text());
}

TEST(SiteSettings, ABadLineIsNamedButNeverRepeated) {
    const std::pair<const char*, const char*> cases[] = {
        {"secret", "expected name = value"},
        {"confirmation_wrod = XY", "there is no such setting"},
        {"hint_off = true", "hint_off must be yes or no"},
        {"date_order =", "date_order must be dmy or mdy"},
        {"text_fg = -1", "text_fg must be a number from 0 to 31"},
        {"text_bg = 16", "text_bg must be a number from 0 to 15"},
        {"confirmation_word = secret", "confirmation_word must be 2 characters"},
    };
    for (const auto& bad : cases) {
        // The comment and the blank line put in front are counted too, which makes the bad line
        // number 3.
        const auto parse = [&] { SiteSettings::parse(std::string("# first\n\n") + bad.first, "site.conf"); };
        EXPECT_TRUE(raises(ErrorNumber::bad_input, std::string("site.conf, line 3: ") + bad.second + ".", parse));
        EXPECT_FALSE(raises(ErrorNumber::bad_input, "secret", parse));
    }
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "/gone/site.conf", [] { SiteSettings::read("/gone/"); }));
}

}  // namespace
}  // namespace jc::test
