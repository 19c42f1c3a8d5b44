/*
 * Answers questions about quotes by walking the JCMASTER records of one client, job, category and
 * type. A single scan does the reading, and each caller passes it a function that either stops at
 * the first quote that settles the question or adds up all of them. The record buffer is shared
 * with the rest of the program, so whatever is needed from it is copied before a scan starts.
 * Money is added in whole cents.
 */
#include "charges/quote_scans.h"

#include <cmath>
#include <functional>

namespace jc {
namespace {

// A group's quotes begin with the quote-billing class, but the billing programs may leave some in a later one.
enum class Reach { quote_class, later_classes_too };

// Gives `visit` each quote of the group, in the JCMASTER buffer, until it returns false; true if it did.
bool scan_quotes(DataFiles& files, const QuoteGroup& group, Reach reach,
                 const std::function<bool(const JobMasterRecord&)>& visit) {
    if (files.jcmaster_io.skipped()) return false;
    // The key fields set below and each read overwrite the shared buffer, so the caller's record
    // has to be kept before either happens.
    const KeptRecord in_hand(files.jcmaster_io);
    const ReadAhead read_ahead(files.service);
    const JobMasterRecord& record = files.jcmaster;
    record.whole.set(group.client_job_category);
    record.record_type.set(group.type);
    record.charge_class.set(ChargeClass::quote_billing);
    for (auto op = KeyedFileOp::get_ge; files.jcmaster_io(op) == FileStatus::ok; op = KeyedFileOp::get_next) {
        if (record.client_job_category != group.client_job_category || record.record_type != group.type) break;
        // The first record found must be in the quote-billing class, because `op` is still get_ge
        // then; only the records after it may be in a later class. A group that holds nothing but
        // later-class quotes therefore ends here at once and counts as having none.
        const bool any_class = reach == Reach::later_classes_too && op == KeyedFileOp::get_next;
        if (!any_class && record.charge_class != ChargeClass::quote_billing) break;
        if (record.is_quote() && !visit(record)) return true;
    }
    return false;
}

// Time and expense have no markup, which stays 0; any other type is read as a purchase.
QuoteBalance amounts_of(const JobMasterRecord& record, RecordType type) {
    if (type == RecordType::time_charge) return {cents_of(record.time.amount)};
    if (type == RecordType::misc_expense) return {cents_of(record.expense.amount)};
    return {cents_of(record.purchase.net_amount), cents_of(record.purchase.markup_amount)};
}

QuoteBalance billed_amounts_of(const JobMasterRecord& record, RecordType type) {
    const BilledQuoteView& billed = record.billed_quote;
    if (type == RecordType::time_charge) return {cents_of(billed.time_quote_billed_amount)};
    if (type == RecordType::misc_expense) return {cents_of(billed.expense_quote_billed_amount)};
    return {cents_of(billed.quote_billed_net), cents_of(billed.quote_billed_markup)};
}

}  // namespace

Cents cents_of(std::string_view amount) {
    // The product with 100 can fall a hair beside the whole number in binary, so it is rounded to
    // the nearest cent, not cut off.
    return std::llround(number_value(amount) * 100);
}

bool has_quote(DataFiles& files, const QuoteGroup& group, bool besides_record_in_hand) {
    const OpenFile* open = files.jcmaster_io.open_file();
    // Position 0 stands for no record to leave out, and then the first quote found settles the
    // answer.
    const RecordPosition in_hand = besides_record_in_hand && open != nullptr ? open->current().position : 0;
    // Going on is right only for the record in hand; any other quote ends the scan, which then
    // returns true.
    return scan_quotes(files, group, Reach::later_classes_too,
                       [&](const JobMasterRecord&) { return in_hand != 0 && files.block.record_position == in_hand; });
}

std::optional<ChargeStatus> charge_status_from_job(DataFiles& files, const std::string& client_job_category) {
    const auto status = static_cast<ChargeStatus>(files.job.default_charge_status.letter());
    if (status != ChargeStatus::bill && status != ChargeStatus::do_not_bill) return std::nullopt;
    // The scan stops at the first billed quote, so true means that there is one. Billed quotes in
    // a later class are not looked at and leave the job's default in force.
    const bool billed_quote = scan_quotes(files, {client_job_category, RecordType::time_charge}, Reach::quote_class,
                                          [](const JobMasterRecord& quote) { return !quote.is_billed(); });
    if (billed_quote) return std::nullopt;
    return status;
}

bool quote_defaults_are_off() {
    return file_check("QUOTEDEF.NO") == FileCheck::exists;
}

QuoteBalance charge_quote_balance(DataFiles& files, RecordType type, bool changing) {
    QuoteBalance balance;
    const auto add = [&balance](int sign, QuoteBalance amounts) {
        balance.amount += sign * amounts.amount;
        balance.markup += sign * amounts.markup;
    };
    // Taken as copies, because the scan replaces the buffer that they come from.
    const std::string po_number = files.jcmaster.purchase.po_number.text();
    const QuoteGroup group{files.jcmaster.client_job_category.text(), type};
    const auto in_group = [&](const JobMasterRecord& record) {
        return record.client_job_category == group.client_job_category &&
               (type == RecordType::time_charge || record.purchase.po_number == po_number);
    };
    scan_quotes(files, group, Reach::later_classes_too, [&](const JobMasterRecord& quote) {
        if (!in_group(quote)) return true;
        // A billed quote still counts for what is left of it: 1000.10 quoted and 400.05 billed
        // leaves 600.05. Outside the quote-billing class a billed one adds nothing, and neither
        // does a quote on hold.
        const bool billed =
            quote.billing_status == ChargeStatus::billed && quote.charge_class == ChargeClass::quote_billing;
        if (billed || quote.billing_status == ChargeStatus::bill) add(1, amounts_of(quote, type));
        if (billed) add(-1, billed_amounts_of(quote, type));
        return true;
    });
    // The buffer may already hold the operator's edits, so the record is read again by its
    // position to subtract the amounts as stored. With 200.00 quoted and a stored 50.00 under
    // change, 150.00 is left, even if the buffer now says -1.00.
    if (changing) {
        const KeptRecord in_hand(files.jcmaster_io);
        files.block.record_position = in_hand.position();
        // Moved to another order number or job, it was never counted here.
        const bool counted = files.jcmaster_io(KeyedFileOp::get_direct) == FileStatus::ok && in_group(files.jcmaster);
        if (counted) add(-1, amounts_of(files.jcmaster, type));
    }
    return balance;
}

}  // namespace jc
