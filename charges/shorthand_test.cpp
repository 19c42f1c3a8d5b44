/*
 * Checks the wrapping of text by itself, and then the expansion of codes against the JCSHAND
 * records of a test site. The expansion needs a running shell, so a helper starts one for each
 * text and brings back only the lines.
 */
#include "charges/shorthand.h"

#include <gmock/gmock.h>

#include "tests/support/operator.h"

namespace jc::test {
namespace {

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtBlanksAndSplitsOnlyWhatHasNone) {
    // All are wrapped to two lines of width 10. In the last, "one two" and "three" fill both
    // lines, and the rest is added to the second; it alone contains "six", which the overflow
    // check below goes by.
    const std::pair<const char*, Lines> cases[] = {
        {"    ", {}},
        {"  nine long", {"nine long"}},
        {"ends at 10", {"ends at", "10"}},
        {"blank ten   next", {"blank ten", "next"}},
        {"0123456789abc", {"0123456789-", "abc"}},
        {"0123456789 abc", {"0123456789", "abc"}},
        {"one two three four five six", {"one two", "three four five six"}},
    };
    for (const auto& [text, lines] : cases) {
        const Expansion wrapped = wrap_text(text, 2, 10);
        EXPECT_EQ(wrapped.lines, lines) << text;
        EXPECT_EQ(wrapped.overflowed, contains(text, "six")) << text;
    }
}

Lines expanded(const TestSite& site, std::string_view text) {
    Lines lines;
    Operator(site, [&](Platform& platform) {
        Shell shell(platform);
        shell.station.start_up();
        // JCSHAND must be open before the delimiter is loaded from it.
        shell.station.files.jcshand_io(KeyedFileOp::open);
        Shorthand shorthand(shell);
        shorthand.load_shorthand_delimiter();
        lines = shorthand.expand_shorthand(text, 6, 50).lines;
        return Ending{};
    }).leave("");
    return lines;
}

TEST(Shorthand, ExpandsKnownCodesOnceAndShowsOthersInCapitals) {
    const TestSite site;
    // The code is "X" and a blank, yet "/x" at the end of a text finds it. Its translation
    // contains "/LU", which must stay unexpanded.
    site.add("JCSHAND", "X and/or /LU");
    const std::pair<const char*, const char*> cases[] = {
        {"Met /lu today", "Met lunch with client today"},
        {"/DU/du", "duplicate entryduplicate entry"},
        {"a /zz b", "a /ZZ b"},
        {"ends with /", "ends with /"},
        {"this /x", "this and/or /LU"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(expanded(site, text), Lines{line});
}

TEST(Shorthand, FollowsTheSitesDelimiterAndHasNoLinesWithoutOne) {
    const TestSite site;
    // The delimiter is the translation of the record with this key. Once it is "*", "/DU" is
    // ordinary text.
    site.edit<ShorthandRecord>("JCSHAND", "\x01", [](auto& delimiter) { delimiter.translation.set("*"); });
    EXPECT_EQ(expanded(site, "/DU *DU"), Lines{"/DU duplicate entry"});
    site.remove("JCSHAND", "");
    // Without a delimiter the text does not come back unexpanded; there is no line at all.
    EXPECT_EQ(expanded(site, "/DU"), Lines{});
}

}  // namespace
}  // namespace jc::test
