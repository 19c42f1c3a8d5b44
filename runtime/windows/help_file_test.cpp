/*
 * Checks how a help text splits into topics, and what the hint row and the two help windows show.
 * The first test works on a HelpFile and a Screen directly; the others run a small program and
 * look at its screen through an Operator.
 */
#include "runtime/windows/help_file.h"

#include <gmock/gmock.h>

#include "runtime/text.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;

TEST(HelpFile, TopicsRunFromHeadingToHeading) {
    // One text covers a line before any heading, both kinds of line ending, a heading for two
    // fields, bracketed words that are no heading, and a last line without a line end.
    const HelpFile help("belongs to nothing\n[general]\r\nAbout\r\n\r\n[5 15]\nCafé hours\n\n[see below]\n\n[7]\nLast");
    EXPECT_THAT(help.topic(HelpFile::general_topic), ElementsAre("About"));
    EXPECT_THAT(help.topic(5), ElementsAre("Caf\x82 hours", "", "[see below]"));
    EXPECT_EQ(help.topic(15), help.topic(5));
    EXPECT_THAT(help.topic(7), ElementsAre("Last"));

    Screen screen;
    field_hint(screen, help, 15);
    EXPECT_EQ(trim(screen.row_text(25)), "Caf\x82 hours");
    // Field 6 has no topic, so the hint of field 15 must disappear.
    field_hint(screen, help, 6);
    EXPECT_TRUE(fn_is_blank(screen.row_text(25)));
}

TEST(HelpFile, WithoutOneTheWindowStillShowsTheLimits) {
    const TestSite site;
    Operator op(site, [](Platform& platform) {
        Console console(platform);
        const FieldSpec hours(FieldType::number, Field(), 5, 1, form_words::req,
                              {.decimals = 2, .min = "1", .max = "999.99"});
        field_help_window(console, {}, HelpFile(), 1, hours, 6);
        return Ending{};
    });
    EXPECT_TRUE(op.sees("Required.  A number of up to 6 characters, with 2 decimals."));
    EXPECT_TRUE(op.sees("From 1 to 999.99."));
}

TEST(HelpFile, ALongTopicIsShownAPageAtATimeAndTheScreenComesBack) {
    std::string content = "[general]\n";
    for (int line = 1; line <= 20; ++line) content += "line " + zero_filled(line, 2) + "\n";
    // This line has 68 + 7 = 75 characters and folds at the blank, because a window line holds 72.
    // With the 20 lines before it that makes 22, of which 18 fill the first page and 4 the second.
    content += std::string(68, 'x') + " folded";
    const TestSite site;
    Operator op(site, [&](Platform& platform) {
        Console console(platform);
        console.print_at(12, 35, "the form");
        general_help_window(console, {}, HelpFile(content), "TSJOB");
        // Keeps the program running after the window has closed, so that the restored form can
        // still be looked at.
        console.wait_any_key();
        return Ending{};
    });
    EXPECT_TRUE(op.sees("line 18"));
    EXPECT_FALSE(op.sees("the form"));
    EXPECT_TRUE(op.type(" ").sees("line 19"));
    EXPECT_TRUE(op.sees("║ folded"));
    EXPECT_FALSE(op.sees("line 18"));
    EXPECT_TRUE(op.type(" ").sees(12, 35, "the form"));
}

}  // namespace
}  // namespace jc::test
