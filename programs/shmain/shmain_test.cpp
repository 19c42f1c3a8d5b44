/*
 * Plays an operator at the shorthand program: keys go in, then screen text, beeps and the records
 * left in JCSHAND are compared. Within a test the order of steps matters, since later keys carry
 * on from the screen that earlier ones left. A second Operator on the same site starts the program
 * again over the records already stored.
 */
#include "programs/shmain/shmain.h"

#include <gmock/gmock.h>

#include "datafiles/master_records.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;

constexpr const char* offer = "(Press <F2> to change the delimiter)";

// Padded to the full length because the tests compare stored records whole.
std::string delimiter_record(const std::string& delimiter) {
    return padded(std::string(ShorthandRecord::delimiter_key) + delimiter, ShorthandRecord::length);
}

class ShMainTest : public testing::Test {
protected:
    ShMainTest() { site.remove("JCSHAND", ""); }

    TestSite site;
};

TEST_F(ShMainTest, MakesTheDelimiterRecordAndAddsChangesAndDeletesCodes) {
    Operator op(site, run_shmain);
    op.type("<F1>lu\n\n");
    EXPECT_EQ(op.beeps(), 1) << "a code needs its translation";
    op.type("lunch\nlu\nagain\n");
    EXPECT_TRUE(op.sees(25, "Record already exists."));
    op.type("<Esc>x<F9><Esc><F4>l<F9>");
    EXPECT_TRUE(op.sees(10, 6, R"(Short hand code   "/LU"   translates to   "lunch                    ")"));
    op.type("<F2>\nLunch out\n<F7><F3>y");
    // No step typed the "/", so its record is the program's own doing. The code typed as lu is
    // stored as LU, with 25 characters of translation after it: 27 in all.
    EXPECT_THAT(site.records("JCSHAND"), ElementsAre(delimiter_record("/"), padded("LULunch out", 27)));
    op.leave("<Esc><Esc>");
    EXPECT_EQ(op.chained_to(), "MENU");
}

TEST_F(ShMainTest, TheDelimiterRecordIsNeverShown) {
    Operator op(site, run_shmain);
    EXPECT_TRUE(op.type("<F4><F9>").sees(25, "Record not found."));
    // With one code on file <F8> finds nothing before it, although the delimiter record is stored
    // too.
    op.type(" <F1>lu\nlunch\n<Esc><F4><F9><F8>");
    EXPECT_TRUE(op.sees("There is no previous record."));
    EXPECT_TRUE(op.type(" <F3>y").sees(24, "<F1>=Add"));
    EXPECT_THAT(site.records("JCSHAND"), ElementsAre(delimiter_record("/")));
}

TEST_F(ShMainTest, F2ChangesTheDelimiterInTheMiddleOfAnEntry) {
    Operator op(site, run_shmain);
    EXPECT_TRUE(op.type("<F1>").sees(20, offer));
    // None of #, a, <F1> and Enter is an available delimiter, so the prompt stays up through all
    // four without a beep.
    op.type("lu\nlun<F2>#a<F1>\n");
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_TRUE(op.sees(5, 7, "-WARNING-   You should NOT change the delimiter if you have any"));
    EXPECT_TRUE(op.sees(15, 7, "The current delimiter is     /"));
    EXPECT_TRUE(op.sees(16, 7, R"(The available delimiters are !@%^&*()_{}\|></~)"));
    EXPECT_TRUE(op.sees(25, "Press the key to use as the new delimiter or <Esc> to leave unchanged."));
    EXPECT_TRUE(op.type("<Esc>").sees(10, 24, "\"/LU\""));
    EXPECT_TRUE(op.type("<F2>*").sees(10, 24, "\"*LU\""));
    // These letters complete the "lun" typed before <F2>, which proves that the entry survived
    // both visits to the prompt.
    op.type("ch\n");
    EXPECT_THAT(site.records("JCSHAND"), ElementsAre(delimiter_record("*"), padded("LUlunch", 27)));
    EXPECT_TRUE(Operator(site, run_shmain).type("<F1>").sees(10, 24, "\"*"));
}

TEST_F(ShMainTest, F2IsOfferedOnlyWhileAdding) {
    Operator op(site, run_shmain);
    op.type("<F1>lu\nlunch\n<Esc><F4><F2>");
    EXPECT_EQ(op.beeps(), 1);
    EXPECT_FALSE(op.sees(offer));
    EXPECT_FALSE(op.type("<F9><F2><F2>").sees("-WARNING-"));
}

TEST_F(ShMainTest, ADelimiterRecordThatHasVanishedIsError99) {
    Operator op(site, run_shmain);
    // Taken away once the program is running, so that the loss is met in mid-run and not at the
    // start.
    site.remove("JCSHAND", "");
    EXPECT_TRUE(op.type("<F1><F2>*").sees("Error 99"));
    op.leave(" ");
    EXPECT_EQ(op.chained_to(), "MENU");
}

}  // namespace
}  // namespace jc::test
