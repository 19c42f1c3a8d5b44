/*
 * Runs the code list as a program on a test site, types keys and compares the code that comes
 * back. The fixture's file, prefix and bounds are read when the program runs, so a test sets them
 * before it calls start or choose. "none" stands for a window closed without a choice.
 */
#include "runtime/windows/code_list.h"

#include "tests/support/operator.h"

namespace jc::test {
namespace {

// Client 0150 has the even jobs from 2 to 60, between other clients' jobs.
class CodeLists : public testing::Test {
protected:
    CodeLists() {
        for (int job = 2; job <= 60; job += 2) site_.add("JOB", "0150" + zero_filled(job, 4) + "name");
    }

    Operator start() {
        return {site_, [this](Platform& platform) {
                    Console console(platform);
                    RecordStore store(keyed_file_path(site_.data_path(), file_));
                    chosen_ = code_list_window(console, {}, {store, {9, 4}, prefix_, low_, high_}).value_or("none");
                    return Ending{};
                }};
    }

    std::string choose(std::string_view keys) {
        // The program writes chosen_ as it ends, so the keys given here must bring it to its end.
        start().leave(keys);
        return chosen_;
    }

    TestSite site_;
    std::string file_ = "JOB";
    std::string prefix_ = "0150";
    std::string low_;
    std::string high_;
    std::string chosen_;
};

TEST_F(CodeLists, MovesAndJumpsWithinThePrefix) {
    // A page has 14 rows, so the even jobs from 0002 fill the first one up to 0028, and <PgDn>
    // lands on 0030.
    EXPECT_TRUE(start().sees("║ 0028  name"));
    const std::pair<const char*, const char*> cases[] = {
        {"\n", "0002"},
        {"<Up><PgUp>\n", "0002"},
        {"<Down><Down><Up>\n", "0004"},
        {"<PgDn>\n", "0030"},
        {"<PgDn><Up>\n", "0028"},
        {"<End><Down><PgDn>\n", "0060"},
        {"<End><Home>\n", "0002"},
        {"44\n", "0044"},
        {"0044\n", "0044"},
        {"45\n", "0046"},
        {"44<Backspace>\n", "0004"},
        {"99\n", "0060"},
        {"<Down><Esc>", "none"},
    };
    for (const auto& [keys, code] : cases) EXPECT_EQ(choose(keys), code) << keys;
}

TEST_F(CodeLists, StaysWithinTheRange) {
    low_ = "10";
    high_ = "0020";
    EXPECT_EQ(choose("<Up>\n"), "0010");
    // 0002 lies below the low bound, so the list starts at 0010; further down, 44 lies above the
    // high bound and ends on 0020.
    EXPECT_EQ(choose("2\n"), "0010");
    EXPECT_EQ(choose("<End><Down>\n"), "0020");
    EXPECT_EQ(choose("44\n"), "0020");

    // 11 falls between two even jobs, which leaves a valid range with no code in it.
    low_ = high_ = "11";
    EXPECT_TRUE(start().sees("There are no codes to choose from."));
    EXPECT_EQ(choose("\n<Down>1<Esc>"), "none");
}

TEST_F(CodeLists, HidesTheDelimiterRecord) {
    site_.remove("JCSHAND", "");
    // This key begins with 01 and sorts before "AB". If it were listed, it would be the first
    // entry and <Up> could reach it.
    site_.add("JCSHAND", "\x01\x01/");
    site_.add("JCSHAND", "AB");
    file_ = "JCSHAND";
    prefix_ = "";
    EXPECT_EQ(choose("<Up>\n"), "AB");
}

}  // namespace
}  // namespace jc::test
