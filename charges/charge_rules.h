// The field rules that time charges, expenses and purchases share: sources, statuses, quotes and reporting categories.
#pragma once

#include <string_view>

#include "charges/charge_file.h"
#include "charges/key_lookups.h"
#include "charges/quote_scans.h"

namespace jc {

// The reporting categories of quote billing and of cancelled time.
constexpr std::string_view quote_report_category = "004";
constexpr std::string_view cancel_category_code = "500";

// Reporting categories 4 to 99 belong to the suite's own postings.
bool is_reserved_report_category(std::string_view code);

struct ChargeRuleStyle {
    int status_field;
    std::string_view statuses;             // of a charge that is not a quote
    std::string_view statuses_with_quote;  // the same when its category has a quote to apply it to
    int final_billing_row = 21;
    bool highlights_speculative_quote = false;  // that refusal is in the message colours
    std::string_view balance_warning = "WARNNING: After billing the balance will be less then zero.  Press <ESC>.";
};

class ChargeRules : ShellUser {
public:
    ChargeRules(Shell& shell, ChargeFile& file, const KeyLookups& lookups, const ChargeRuleStyle& style)
        : ShellUser(shell), file_(file), lookups_(lookups), style_(style) {}

    // Source "Q" needs the control record's quote accounts, and a job that is not set for final billing.
    HookStatus charge_quote_setup_check();

    // After the source: refuses a quote on a speculative job, and in a change also a record that was one.
    HookStatus speculative_quote_check();

    // Sets which statuses the record may take, "A" among them when its category has a quote. In an add that
    // status is then also filled in, and the result is true.
    bool charge_apply_to_quote_scan();

    // One side of a quote's balance: its amount or its markup.
    using BalanceSide = Cents QuoteBalance::*;
    // Refuses a quote-billing `amount` of 0 or less that would leave that side of the balance below zero.
    HookStatus charge_amount_check(Field amount, BalanceSide side = &QuoteBalance::amount);

    // Gives a blank reporting category the billing category's own.
    void charge_default_report_category(int report_category_field);
    // A charge taken out of cancellation goes back to the billing category's own reporting category.
    void restore_report_category(int report_category_field, std::string_view cancelled_category);

    // In an add, the status agreed in JCRATES for the client, job and category; false when there is none.
    bool default_status_from_rates();

    // A purchase order must be open, and nothing else may be; "apply to quote" goes with any source.
    HookStatus status_source_rule();

    // Stores a value that a rule has chosen, and paints it with the text beside it.
    void put_with_text(int field, std::string_view value);
    void put_status(ChargeStatus status);

    // On saving: sets the class and, for a quote, the job's quote flag. Returns the account the charge goes to,
    // which for a quote is not `category_account`.
    std::string classify(std::string_view category_account);

private:
    HookStatus charge_quote_balance_warning(Cents amount, Cents balance);

    ChargeFile& file_;
    const KeyLookups& lookups_;
    ChargeRuleStyle style_;
    const JobMasterRecord& record_ = files_.jcmaster;
};

}  // namespace jc
