/*
 * Picks the markup percent from the most particular source that has one, applies it to the net and
 * writes the rounded amount into the record buffer.
 */
#include "programs/opentry/markup.h"

#include "charges/pricing.h"

namespace jc::opentry {
namespace {

// An agreed rate holds even when its percent is blank.
double markup_percent_from_rates(DataFiles& files) {
    const JobMasterRecord& record = files.jcmaster;
    // The search stops at the first rate found, so jcrates then holds the more particular
    // agreement.
    if (files.find_rate(
            {RateRecordType::job_category, record.client_code, record.job_number, "", record.billing_category}) ||
        files.find_rate({RateRecordType::client_category, record.client_code, "", "", record.billing_category})) {
        return files.jcrates.markup_percent.number();
    }
    // A job percent of 0.00 is not blank: it holds, and gives no markup.
    const Field job_percent = files.job.default_markup_percent;
    return (job_percent.is_blank() ? files.billcat.category_markup_percent : job_percent).number();
}

}  // namespace

bool compute_markup(DataFiles& files) {
    const OutsidePurchaseRecord& purchase = files.jcmaster.purchase;
    // For example, 10 percent of 123.45 is 12.345, which is stored as 12.35.
    const std::string share = fn_number_text(markup_percent_from_rates(files) / 100);
    return purchase.markup_amount.set_right(fn_money_text(fn_round_amount(purchase.net_amount, share)));
}

}  // namespace jc::opentry
