/*
 * Checks sums by value and by refusal, then drives the pop-up with typed keys and looks at what it
 * returned.
 */
#include "runtime/windows/calculator.h"

#include "tests/support/operator.h"

namespace jc::test {
namespace {

TEST(Calculator, WorksOutASumOrRefusesIt) {
    const std::pair<const char*, const char*> sums[] = {
        {"7.5*40", "300"}, {"2+3*4", "14"}, {" ( 12 + 3 ) / 4 ", "3.75"}, {"10-3-2", "5"}, {"24/4/2", "3"},
        {"2*-3", "-6"},    {".1+.2", ".3"}, {"2/3", ".666667"},           {"-0", "0"},
    };
    for (const auto& [sum, result] : sums) EXPECT_EQ(calculate(sum), result) << sum;
    for (const char* sum : {"", "1/0", "1/(1/0)", "2+", "(2", "2)", "2 3", "1.2.3", ".", "abc"}) {
        EXPECT_EQ(calculate(sum), std::nullopt) << sum;
    }
}

TEST(Calculator, EnterHandsTheResultBackAndEscNothing) {
    const TestSite site;
    std::optional<std::string> result;
    const Program popup = [&](Platform& platform) {
        Console console(platform);
        result = hotkey_popup(console, {}, "  7.50");
        return Ending{};
    };
    Operator op(site, popup);
    // "7.50*" lacks its second factor, so Enter beeps and the text stays. The 4 typed next
    // completes 7.50*4 = 30.
    EXPECT_EQ(op.type("<End>*\n").beeps(), 1);
    op.leave("4\n");
    EXPECT_EQ(result, "30");

    // The sum could be worked out, but Esc discards it. The result still held 30 from the run
    // before, so it must have been cleared by this one.
    Operator(site, popup).leave("1+1<Esc>");
    EXPECT_EQ(result, std::nullopt);
}

}  // namespace
}  // namespace jc::test
