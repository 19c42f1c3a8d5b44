// Figures that ABENTRY and RATEMAIN work out from what is typed: the posting of a billed advance, and the rates
// that RATEMAIN offers from the first one.
#include <gmock/gmock.h>

#include "datafiles/charge_records.h"
#include "datafiles/setup_records.h"
#include "programs/abentry/abentry.h"
#include "programs/ratemain/ratemain.h"
#include "runtime/plain_file.h"
#include "tests/support/key_script.h"
#include "tests/support/lifelike_figures.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

// What a billed advance posts: what is left of it after what was applied.
std::string posting_of(const JobMasterRecord& advance, Hundredths left) {
    const std::string amount = money_text(left);
    return advance.client_code.text() + advance.job_number.text() + advance.advance.established_year.text() +
           advance.advance.established_month.text() + "003" + padded("", 12 - amount.size()) + amount + blanks(8) +
           "P" + blanks(10) + "\n\r";
}

TEST(AdvanceFigures, AbEntryPostsWhatIsLeftOfEachBilledAdvanceToTheCent) {
    TestSite site;
    LifelikeFigures figures(31);
    Operator op(site, run_abentry);
    op.type("<F1>");
    std::string postings;
    for (std::size_t entry = 1; entry <= 30 && !testing::Test::HasFailure(); ++entry) {
        const std::string job = zero_filled(1 + figures.below(8), 4);
        const std::string advance = figures.amount(20000, true);
        const Hundredths advance_cents = hundredths_of(advance);
        // Nothing can be set against a negative advance, and no more than a positive one.
        const std::string applied = advance_cents < 0 || figures.one_in(4)
                                        ? ""
                                        : money_text(figures.below(static_cast<int>(advance_cents) + 1));
        const bool billed = !figures.one_in(4);
        SCOPED_TRACE(testing::Message() << "advance " << advance << ", applied " << applied);
        op.type(entered({"100", job, "Figures", "", std::to_string(1 + figures.below(28)), "", advance,
                         billed ? "y" : "n", applied}));
        ASSERT_EQ(site.records("JCMASTER").size(), entry) << "refused:\n" << op.screen_text();
        EXPECT_EQ(op.beeps(), 0);

        const auto stored = Record<JobMasterRecord>(site.records("JCMASTER").back());
        EXPECT_EQ(trim(stored.advance.advance_amount), money_text(advance_cents));
        if (!billed) continue;
        postings += posting_of(stored, advance_cents - hundredths_of(applied));
        EXPECT_EQ(read_whole_file(site.data_path() + "WTPOST.DAT").value_or(""), postings);
    }
    op.leave("<Esc><Esc>");
}

// Rates 2 and 3 are offered at 1.5 and 2 times rate 1, in money text, which cuts a half cent off rather than
// rounding it: 33.33 offers 49.99.
TEST(RateFigures, RateMainOffersOneAndAHalfAndTwiceTheFirstRateCutToTheCent) {
    TestSite site;
    LifelikeFigures figures(32);
    const struct {
        std::string option;
        std::vector<std::string> codes;  // employees, or time categories
    } modes[] = {{"1", {"001", "002", "RJP"}}, {"2", {"110", "120", "130"}}};
    std::size_t added = 0;
    for (const auto& [option, codes] : modes) {
        Operator op(site, run_ratemain, {.option = option});
        op.type("<F1>");
        for (const std::string& code : codes) {
            for (int job = 0; job <= 8; ++job) {
                const std::string rate = figures.rate();
                SCOPED_TRACE(testing::Message() << option << ": " << code << ", job " << job << ", rate " << rate);
                op.type(entered({"100", code, job == 0 ? "" : std::to_string(job), rate}) + "<F9>");
                EXPECT_EQ(op.beeps(), 0) << op.screen_text();

                ASSERT_EQ(site.records("JCRATES").size(), ++added) << "refused:\n" << op.screen_text();
                const Record<RateRecord> agreed(site.records("JCRATES").back());
                const Hundredths first = hundredths_of(rate);
                EXPECT_EQ(trim(agreed.rate_1), money_text(first));
                EXPECT_EQ(trim(agreed.rate_2), money_text(first * 3 / 2));
                EXPECT_EQ(trim(agreed.rate_3), money_text(first * 2));
            }
        }
        op.leave("<Esc><Esc>");
    }
}

}  // namespace
}  // namespace jc::test
