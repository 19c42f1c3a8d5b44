// Markups and quote balances with lifelike amounts: OPENTRY's markup is the net times the percent found to the
// cent, and a quote entry of 0 or less is refused exactly when it would leave what is left of the quote below zero,
// worked out in whole cents.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "programs/mxentry/mxentry.h"
#include "programs/opentry/opentry.h"
#include "programs/tsjob/tsjob.h"
#include "tests/support/key_script.h"
#include "tests/support/lifelike_figures.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

constexpr std::string_view balance_warning =
    "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";

// Where the markup percent of a purchase on a job of client 100 comes from, most particular first.
class MarkupPercents {
public:
    MarkupPercents(const TestSite& site, LifelikeFigures& figures) {
        for (const std::string category : {"310", "320"}) {
            category_[category] = figures.percent();
            site.edit<BillingCategoryRecord>("BILLCAT", category, [&](const BillingCategoryRecord& record) {
                record.category_markup_percent.set_right(category_[category]);
            });
        }
        for (const int job : {2, 3, 8}) {
            job_[job] = figures.percent();
            site.edit<JobRecord>("JOB", "0100" + zero_filled(job, 4),
                                 [&](const JobRecord& record) { record.default_markup_percent.set_right(job_[job]); });
        }
        agree(site, "30100       320", figures.percent());
        agree(site, "401000003   310", figures.percent());
        agree(site, "401000004   320", figures.percent());
    }

    Hundredths of(int job, const std::string& category) const {
        for (const std::string& key : {"40100" + zero_filled(job, 4) + "   " + category, "30100       " + category}) {
            if (agreed_.contains(key)) return hundredths_of(agreed_.at(key));
        }
        return hundredths_of(job_.contains(job) ? job_.at(job) : category_.at(category));
    }

private:
    void agree(const TestSite& site, const std::string& key, const std::string& percent) {
        agreed_[key] = percent;
        const Record<RateRecord> record(key);
        record.markup_percent.set_right(percent);
        site.add("JCRATES", record.whole.view());
    }

    std::map<std::string, std::string> category_;
    std::map<int, std::string> job_;
    std::map<std::string, std::string> agreed_;
};

TEST(QuoteFigures, OpEntryMarksUpEachNetToTheCent) {
    TestSite site;
    LifelikeFigures figures(21);
    const MarkupPercents percents(site, figures);
    Operator op(site, run_opentry);
    op.type("<F1>");
    for (std::size_t entry = 1; entry <= 40; ++entry) {
        const int job = 1 + figures.below(8);
        const std::string category = figures.one_in(2) ? "310" : "320";
        const std::string net = figures.amount(5000, true);
        SCOPED_TRACE(testing::Message() << "job " << job << ", category " << category << ", net " << net);
        const std::string invoice = "A-" + std::to_string(entry);
        op.type(entered({"100", std::to_string(job), category, "V", "", invoice, "", "14", "", "", "", "inkw",
                         "Figures", net}) +
                "<F9>");
        ASSERT_EQ(site.records("JCMASTER").size(), entry) << "refused:\n" << op.screen_text();
        EXPECT_EQ(op.beeps(), 0);

        const Record<JobMasterRecord> purchase(site.records("JCMASTER").back());
        EXPECT_EQ(trim(purchase.purchase.net_amount), money_text(hundredths_of(net)));
        EXPECT_EQ(trim(purchase.purchase.markup_amount),
                  money_text(cents_of_share(hundredths_of(net), percents.of(job, category))));
    }

    // A changed net is marked up again.
    op.type("<Esc><F4><F9>");
    for (int changes = 0; changes < 12 && !testing::Test::HasFailure(); ++changes) {
        const std::string invoice(trim(op.row(9).substr(26, 10)));
        const std::string net = figures.amount(5000, true);
        SCOPED_TRACE(testing::Message() << "invoice " << invoice << ", net " << net);
        op.type("<F2>" + std::string(13, '\n') + net + "<F9>");
        EXPECT_EQ(op.beeps(), 0) << op.screen_text();
        EXPECT_TRUE(op.sees(24, "<F2>=Chg")) << "refused:\n" << op.screen_text();

        const std::vector<std::string> images = site.records("JCMASTER");
        const auto changed = std::ranges::find_if(images, [&](const std::string& image) {
            return trim(Record<JobMasterRecord>(image).purchase.invoice_number) == invoice;
        });
        ASSERT_NE(changed, images.end());
        const Record<JobMasterRecord> purchase(*changed);
        EXPECT_EQ(trim(purchase.purchase.net_amount), money_text(hundredths_of(net)));
        const Hundredths percent =
            percents.of(whole_value(purchase.job_number.text()), purchase.billing_category.text());
        EXPECT_EQ(trim(purchase.purchase.markup_amount), money_text(cents_of_share(hundredths_of(net), percent)));
        op.type("<F7>");
    }
    op.leave("<Esc><Esc>");
}

// What is quoted and not yet billed under one P.O. number (time has none).
struct QuoteLeft {
    Hundredths amount = 0;  // of a purchase, the net
    Hundredths markup = 0;
};

// A quote on file for job 1 of client 100: "B" counts whole, billed ("D") less what was billed, "H" not at all.
struct StoredQuote {
    char type;  // '1' time in category 120, '2' an expense in category 210, '3' a purchase in category 310
    char status;
    std::string po_number;
    Hundredths amount;
    Hundredths markup = 0;
    Hundredths billed_amount = 0;
    Hundredths billed_markup = 0;

    void store(const TestSite& site) const {
        const std::string category = type == '1' ? "120" : type == '2' ? "210" : "310";
        const Record<JobMasterRecord> record("01000001" + category + type + "    7Q2403010900" + status + "2240301" +
                                             po_number);
        const BilledQuoteView& billed = record.billed_quote;
        if (type == '1') {
            record.time.amount.set_right(money_text(amount));
            if (status == 'D') billed.time_quote_billed_amount.set_right(money_text(billed_amount));
        } else {
            record.purchase.net_amount.set_right(money_text(amount));
            record.purchase.period_year.set("24");
            record.purchase.period_month.set("03");
        }
        if (type == '2' && status == 'D') billed.expense_quote_billed_amount.set_right(money_text(billed_amount));
        if (type == '3') {
            record.purchase.markup_amount.set_right(money_text(markup));
            if (status == 'D') billed.quote_billed_net.set_right(money_text(billed_amount));
            if (status == 'D') billed.quote_billed_markup.set_right(money_text(billed_markup));
        }
        record.trailer.post_state.set(PostState::entered);
        site.add("JCMASTER", record.whole);
    }

    QuoteLeft left() const {
        if (status == 'B') return {amount, markup};
        if (status == 'D') return {amount - billed_amount, markup - billed_markup};
        return {};
    }
};

// Quotes of each status under each P.O. number, with what is left of them.
std::map<std::string, QuoteLeft> store_quotes(const TestSite& site, LifelikeFigures& figures, char type,
                                              const std::vector<std::string>& po_numbers) {
    std::map<std::string, QuoteLeft> left;
    for (const std::string& po_number : po_numbers) {
        for (const char status : {'B', 'D', 'H', 'B'}) {
            const Hundredths amount = hundredths_of(figures.amount(3000));
            const Hundredths markup = type == '3' ? hundredths_of(figures.amount(300)) : 0;
            const StoredQuote quote{type,
                                    status,
                                    po_number,
                                    amount,
                                    markup,
                                    amount * figures.below(100) / 100,
                                    markup * figures.below(100) / 100};
            quote.store(site);
            left[po_number].amount += quote.left().amount;
            left[po_number].markup += quote.left().markup;
        }
    }
    return left;
}

// A negative entry that may or may not go beyond what is left, or now and then a further quote.
std::string draw_on(LifelikeFigures& figures, Hundredths left, bool further_quote) {
    if (further_quote) return figures.amount(2000);
    return money_text(-(1 + figures.below(static_cast<int>(std::min<Hundredths>(left + left / 4 + 100, 999999)))));
}

// Types `amount` into a field that judges it against `left`: beyond it, the warning must come and the exact
// balance is typed instead. Returns what the field then holds.
Hundredths draw(Operator& op, const std::string& amount, Hundredths left, std::string_view warning = balance_warning) {
    op.type(amount + "\n");
    const bool beyond = hundredths_of(amount) + left < 0;
    EXPECT_EQ(static_cast<bool>(op.sees(warning)), beyond) << amount << " against " << left << op.screen_text();
    if (!op.sees(warning)) return hundredths_of(amount);
    op.type("<Esc>" + money_text(-left) + "\n");
    EXPECT_FALSE(op.sees(warning)) << "the balance itself is refused:\n" << op.screen_text();
    return -left;
}

// Saves an entry whose amounts were accepted, so that the cursor stands at `next_field`; returns it as stored.
Record<JobMasterRecord> saved(Operator& op, const TestSite& site, std::pair<int, int> next_field) {
    EXPECT_TRUE(op.is_at(next_field.first, next_field.second)) << op.screen_text();
    const std::size_t before = site.records("JCMASTER").size();
    op.type("<F9><Esc>");
    EXPECT_EQ(site.records("JCMASTER").size(), before + 1) << "refused:\n" << op.screen_text();
    return Record<JobMasterRecord>(site.records("JCMASTER").back());
}

TEST(QuoteFigures, OpEntryRefusesAQuoteEntryOnlyBeyondWhatIsLeftOfTheNetOrTheMarkup) {
    TestSite site;
    LifelikeFigures figures(22);
    std::map<std::string, QuoteLeft> left = store_quotes(site, figures, '3', {"00001", "00002"});
    Operator op(site, run_opentry);
    for (int entry = 1; entry <= 24 && !testing::Test::HasFailure(); ++entry) {
        const std::string po_number = figures.one_in(2) ? "00001" : "00002";
        QuoteLeft& quote = left[po_number];
        op.type("<F1>100\n1\n310\nQ\n" + po_number + "\n\n\n14\n\n\n\n\nFigures\n");
        const bool further_quote = figures.one_in(3);
        const Hundredths net = draw(op, draw_on(figures, quote.amount, further_quote), quote.amount);
        const Hundredths markup = draw(op, draw_on(figures, quote.markup, further_quote), quote.markup);
        const auto stored = saved(op, site, {18, 27});
        EXPECT_EQ(trim(stored.purchase.net_amount), money_text(net));
        EXPECT_EQ(trim(stored.purchase.markup_amount), money_text(markup));
        quote.amount += net;
        quote.markup += markup;
    }
    op.leave("<Esc>");
}

// MXENTRY asks for the P.O. number after the amount, so a new expense is judged against the quotes without one.
TEST(QuoteFigures, MxEntryRefusesAQuoteEntryOnlyBeyondWhatIsLeft) {
    TestSite site;
    LifelikeFigures figures(23);
    std::map<std::string, QuoteLeft> left = store_quotes(site, figures, '2', {"     ", "00001"});
    Operator op(site, run_mxentry);
    for (int entry = 1; entry <= 24 && !testing::Test::HasFailure(); ++entry) {
        QuoteLeft& quote = left["     "];
        op.type("<F1>100\n1\n210\nQ\n\n\n14\n\n\n\nFigures\n");
        const Hundredths amount = draw(op, draw_on(figures, quote.amount, figures.one_in(3)), quote.amount);
        EXPECT_EQ(trim(saved(op, site, {15, 26}).expense.amount), money_text(amount));
        quote.amount += amount;
    }
    op.leave("<Esc>");
}

TEST(QuoteFigures, TsJobRefusesAQuoteEntryOnlyBeyondWhatIsLeft) {
    TestSite site;
    LifelikeFigures figures(24);
    QuoteLeft left = store_quotes(site, figures, '1', {""})[""];
    Operator op(site, run_tsjob);
    op.type("<F1>");
    for (std::size_t entry = 1; entry <= 24 && !testing::Test::HasFailure(); ++entry) {
        op.type("100\n1\n120\nQ\n\n\n14\n\nFigures<F9>");
        const Hundredths amount = draw(op, draw_on(figures, left.amount, figures.one_in(3)), left.amount,
                                       "WARNNING: After billing the balance will be less then zero.  Press <Esc>.");
        ASSERT_EQ(site.records("JCMASTER").size(), 4 + entry) << "refused:\n" << op.screen_text();
        EXPECT_EQ(trim(Record<JobMasterRecord>(site.records("JCMASTER").back()).time.amount), money_text(amount));
        left.amount += amount;
    }
    op.leave("<Esc><Esc>");
}

// A quote of 50.00 billed at 80.00 takes no further entry of 0 or less, while a category without a quote takes 0.
// (MXENTRY judges a 0 at the P.O. number that follows it.)
TEST(QuoteFigures, AnOverdrawnQuoteTakesNoEntryOfZeroOrLess) {
    constexpr std::string_view tsjob_warning =
        "WARNNING: After billing the balance will be less then zero.  Press <Esc>.";
    const struct {
        Program program;
        char type;
        std::string other_category;
        std::function<std::string(const std::string&)> to_amount;  // of a new quote entry in the category
        std::string after_amount;                                  // to its saving
        std::string_view warning;
    } programs[] = {
        {run_tsjob, '1', "110",
         [](const std::string& category) { return "<F1>100\n1\n" + category + "\nQ\n\n\n14\n\nFigures<F9>"; }, "<Esc>",
         tsjob_warning},
        {run_opentry, '3', "320",
         [](const std::string& category) { return "<F1>100\n1\n" + category + "\nQ\n\n\n\n14\n\n\n\n\nFigures\n"; },
         "\n<F9><Esc>", balance_warning},
    };
    for (const auto& [program, type, other_category, to_amount, after_amount, warning] : programs) {
        SCOPED_TRACE(type);
        TestSite site;
        const StoredQuote overdrawn{type, 'D', "", 5000, 625, 8000, 1000};
        overdrawn.store(site);
        const std::string category = Record<JobMasterRecord>(site.records("JCMASTER").back()).billing_category.text();
        Operator op(site, program);
        op.type(to_amount(category));
        for (const std::string amount : {"-1", "0", "-.01", ".00"}) {
            EXPECT_TRUE(op.type(amount + "\n").sees(warning)) << amount;
            op.type("<Esc>");
        }
        EXPECT_FALSE(op.type("12.5\n").sees(warning));
        op.type(after_amount);
        EXPECT_EQ(site.records("JCMASTER").size(), 2U) << op.screen_text();
        EXPECT_FALSE(op.type(to_amount(other_category) + "0\n").sees(warning))
            << "another category has a balance of its own";
        op.type(after_amount);
        EXPECT_EQ(site.records("JCMASTER").size(), 3U) << op.screen_text();
        op.leave("<Esc>");
    }
}

// The markup of a purchase quote is judged on its own side: 6.25 quoted and 10.00 billed leaves none for a markup of
// 0, whatever the net.
TEST(QuoteFigures, OpEntryTakesNoZeroMarkupOnAQuoteWhoseMarkupIsOverdrawn) {
    TestSite site;
    const StoredQuote overdrawn{'3', 'D', "", 5000, 625, 2000, 1000};
    overdrawn.store(site);
    Operator op(site, run_opentry);
    op.type("<F1>100\n1\n310\nQ\n\n\n\n14\n\n\n\n\nFigures\n0\n");
    EXPECT_FALSE(op.sees(balance_warning)) << "30.00 of the net is left";
    EXPECT_TRUE(op.type("0\n").sees(balance_warning));
    op.type("<Esc>3.75<F9><Esc>");
    EXPECT_EQ(trim(Record<JobMasterRecord>(site.records("JCMASTER").back()).purchase.markup_amount), "3.75");
    op.leave("<Esc>");
}

}  // namespace
}  // namespace jc::test
