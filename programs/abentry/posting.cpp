/*
 * Turns an advance that is added as billed into a posting record for the reporting module. It
 * reads the advance from the JCMASTER buffer, so it must run while that buffer still holds the
 * advance just added.
 */
#include "programs/abentry/posting.h"

namespace jc::abentry {
namespace {

constexpr std::string_view advance_report_category = "003";

}  // namespace

bool is_posted_when_added(const AdvanceBillingRecord& advance) {
    // Any letter other than N counts as billed.
    return advance.billed_yet != "N";
}

void post_billed_advance(DataFiles& files) {
    const AdvanceBillingRecord& advance = files.jcmaster.advance;
    if (!is_posted_when_added(advance)) return;

    const PostingRecord& posting = files.wtpost;
    posting.client_code.set(files.jcmaster.client_code);
    posting.job_number.set(files.jcmaster.job_number);
    posting.post_year.set(advance.established_year);
    posting.post_month.set(advance.established_month);
    posting.report_category.set(advance_report_category);
    // Only what is still unapplied is posted: 500.00 advanced with 120.00 applied gives 380.00.
    posting.post_amount.set_right(fn_money_text(advance.advance_amount.number() - advance.applied_amount.number()));
    posting.post_code.set("P");
    posting.line_end.set("\n\r");  // the reporting module expects them in this order
    files.wtpost_io(KeyedFileOp::insert);
}

}  // namespace jc::abentry
