/*
 * Checks rounding on pairs of number texts, then the price of one hour as agreed rates are added
 * to JCRATES. Each fixture test adds records one at a time and prices again, so the expected
 * amount shows which record won. Decoy rates of 99.00 must never come out.
 */
#include "charges/pricing.h"

#include <gtest/gtest.h>

#include "tests/support/charge_fixtures.h"

namespace jc::test {
namespace {

TEST(Pricing, RoundsAHalfCentUpEvenWhenBinaryLeavesItAHairShort) {
    // 0.25 at 10.02 is 2.505 and gives 2.51, while the same with a minus gives -2.50, since a half
    // cent goes up in both. A tiny negative product must come out as 0.00 without a sign, and a
    // blank rate counts as zero.
    const char* cases[][3] = {
        {"1.5", "33.33", "50.00"}, {"0.25", "10.02", "2.51"},   {"0.03", "18.50", "0.56"}, {"0.01", "0.49", "0.00"},
        {"-0.333", "10", "-3.33"}, {"-0.25", "10.02", "-2.50"}, {"-0.01", "0.10", "0.00"}, {"7.50", "      ", "0.00"},
    };
    for (const auto& [hours, rate, amount] : cases) {
        EXPECT_EQ(fn_money_text(fn_round_amount(hours, rate)), amount) << hours << " at " << rate;
    }
}

class AgreedRates : public testing::Test {
protected:
    // `key` is the type, client, job, employee and category.
    void agree(std::string_view key, std::string_view rates) const {
        site.add("JCRATES", padded(key, 21).append(rates));
    }

    std::string price(std::string_view job, std::string_view level = "1", std::string_view hours = "1.00") {
        DataFiles& files = station.files;
        // time_amount reads the job, category and employee from these buffers, so they are found
        // again before each pricing.
        EXPECT_TRUE(files.find_job("0100", job) && files.find_category("110") && files.find_employee("002"));
        return fn_money_text(time_amount(files, {"0100", job, "110", "002", hours, level}));
    }

    TestSite site;
    OpenFiles station{site};
};

TEST_F(AgreedRates, AnEmployeesRateForTheJobBeatsTheClientsWhichBeatsTheirOwn) {
    agree("10200    002", " 99.00");
    agree("10100    001", " 99.00");
    EXPECT_EQ(price("0001"), "45.00");
    agree("10100    002", " 41.00 42.00 43.00");
    EXPECT_EQ(price("0001"), "41.00");
    agree("201000001002", " 31.00 32.00");
    EXPECT_EQ(price("0001", "2"), "32.00");
    // The job's own record still wins when its third column is blank; the price does not fall back
    // to the client's 43.00.
    EXPECT_EQ(price("0001", "3"), "0.00") << "a blank rate counts as nothing";
    EXPECT_EQ(price("0002", "3"), "43.00");
    EXPECT_EQ(price("0004"), "70.00") << "priced by category";
    EXPECT_EQ(price("0007"), "40.00") << "at a fixed rate";
}

TEST_F(AgreedRates, ACategorysRateForTheJobBeatsTheClientsWhichBeatsItsOwn) {
    agree("501000004   110", " 99.00");
    EXPECT_EQ(price("0004"), "70.00");
    agree("30100       110", " 61.00 62.00 63.00");
    EXPECT_EQ(price("0004"), "61.00");
    agree("401000004   110", " 51.00 52.00 53.00");
    EXPECT_EQ(price("0004", "3"), "53.00");
    EXPECT_EQ(price("0005", "2"), "62.00");
    EXPECT_EQ(price("0001"), "45.00") << "priced by employee";
}

TEST_F(AgreedRates, ACombinationRoundsEachHalfByItself) {
    agree("10100    002", " 10.02");
    agree("30100       110", " 10.02");
    // Each half is 0.25 x 10.02 = 2.505, rounded to 2.51, which makes 5.02; rounding only the sum
    // would give 5.01.
    EXPECT_EQ(price("0008", "1", "0.25"), "5.02");
}

}  // namespace
}  // namespace jc::test
