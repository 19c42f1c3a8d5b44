/*
 * Stores charges in a test site and asks the scans what they make of them. The balance tests work
 * on the key in the JCMASTER buffer, while the others pass the key along. Records that must not
 * count are stored beside those that must, often with a large amount that would show in the sum.
 */
#include "charges/quote_scans.h"

#include <gtest/gtest.h>

#include "tests/support/charge_fixtures.h"

namespace jc::test {
namespace {

class QuoteScans : public testing::Test {
protected:
    static constexpr const char* key = "02000003110";  // a job whose charges are "N" by default

    Cents balance() {
        // charge_quote_balance takes its group from the buffer, so the key must be there before
        // the call.
        files.jcmaster.whole.set(key);
        return charge_quote_balance(files, RecordType::time_charge, false).amount;
    }
    bool quoted() { return has_quote(files, {key, RecordType::time_charge}); }

    TestSite site;
    OpenFiles station{site};
    DataFiles& files = station.files;
};

TEST_F(QuoteScans, OnlyQuotesOfTheSameCategoryAndTypeCount) {
    // Three near misses: a charge that is no quote, a quote in category 120 and a quote of another
    // type. The held quote added last is enough for has_quote, though it would add nothing to a
    // balance.
    add_charge(site, {key});
    add_charge(site, {"02000003120", "Q"});
    add_charge(site, {.key = key, .source = "Q", .type = RecordType::misc_expense});
    EXPECT_FALSE(quoted());
    EXPECT_EQ(balance(), 0);
    add_charge(site, {key, "Q", "H"});
    EXPECT_TRUE(quoted());
}

TEST_F(QuoteScans, TheBalanceIsWhatIsQuotedLessWhatWasBilledAgainstIt) {
    add_charge(site, {.key = key, .source = "Q", .status = "D", .amount = "1000.10", .billed_amount = "400.05"});
    add_charge(site, {key, "Q", "B", "200.00"});
    add_charge(site, {key, "Q", "H", "5000.00"});
    add_charge(site, {key, "T", "B", "5000.00"});
    // 1000.10 - 400.05 + 200.00 = 800.05; neither the held quote nor the ordinary charge adds its
    // 5000.00.
    EXPECT_EQ(balance(), 80005);
}

TEST_F(QuoteScans, AQuoteInALaterClassCountsOnlyBehindARealOneAndOnlyWhileUnbilled) {
    add_charge(site, {.key = key, .source = "Q", .amount = "30.00", .charge_class = ChargeClass::ordinary});
    add_charge(site, {.key = key, .source = "Q", .status = "D", .charge_class = ChargeClass::ordinary});
    EXPECT_FALSE(quoted());
    EXPECT_EQ(balance(), 0);
    add_charge(site, {key, "Q", "B", "200.00"});
    // Behind a quote of the right class the 30.00 now counts too, which makes 230.00; the billed
    // one in the later class still adds nothing.
    EXPECT_EQ(balance(), 23000);
    files.find_job("0200", "0003");
    EXPECT_EQ(charge_status_from_job(files, key), ChargeStatus::do_not_bill);
}

TEST_F(QuoteScans, AChargeUnderChangeLeavesTheBalanceWhateverItsStatusAndStaysInHand) {
    add_charge(site, {key, "Q", "H", "50.00"});
    add_charge(site, {key, "Q", "B", "200.00"});
    files.jcmaster_io(KeyedFileOp::get_first);
    files.jcmaster.time.amount.set_right("-1.00");
    // The stored 50.00 comes off the 200.00, not the -1.00 typed into the buffer, which would give
    // 201.00.
    EXPECT_EQ(charge_quote_balance(files, RecordType::time_charge, true).amount, 15000);

    const std::string edited = files.jcmaster.whole.text();
    // Updating without another read shows that the scan left both the edited buffer and the file's
    // current record as they were.
    ASSERT_EQ(files.jcmaster_io(KeyedFileOp::update), FileStatus::ok);
    EXPECT_EQ(files.jcmaster.time.amount.text(), "   -1.00");
    EXPECT_EQ(site.records("JCMASTER").front(), edited);
}

TEST_F(QuoteScans, TheJobsDefaultStatusHoldsUntilAQuoteIsBilled) {
    files.find_job("0200", "0003");
    add_charge(site, {key, "Q", "B"});
    EXPECT_EQ(charge_status_from_job(files, key), ChargeStatus::do_not_bill);
    add_charge(site, {key, "Q", "d"});
    EXPECT_EQ(charge_status_from_job(files, key), std::nullopt);

    files.job.default_charge_status.set("H");
    // Category 120 has no quotes here, so the "H" alone is why there is no status.
    EXPECT_EQ(charge_status_from_job(files, "02000003120"), std::nullopt) << "only B and N are defaults";
}

}  // namespace
}  // namespace jc::test
