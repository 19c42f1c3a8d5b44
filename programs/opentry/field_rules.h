// What happens after each field of an outside purchase: look-ups, defaults, the markup and the quote's balance.
#pragma once

#include <string>

#include "charges/charge_rules.h"
#include "charges/vendor_charges.h"
#include "programs/opentry/lookups.h"

namespace jc::opentry {

class FieldRules : ShellUser {
public:
    FieldRules(Shell& shell, ChargeFile& file, VendorCharges& charges, Lookups& lookups);

    // In an add and in a change.
    HookStatus opentry_after_field(int field);

    // A new record or a new change begins, with the record in the buffer.
    void start_record();
    // Fills in the class and the two accounts of a record that is about to be written.
    void complete_record();

    std::string cancelled_purchases_category;

private:
    HookStatus opentry_field_dispatch(int field);
    HookStatus category_rule();
    HookStatus source_rule();
    void date_rule();
    HookStatus vendor_lookup();
    HookStatus net_rule();
    HookStatus markup_rule();
    HookStatus status_rule();
    HookStatus speculative_order_check(HookStatus verdict);
    HookStatus report_category_rule(int field);
    HookStatus reason_rule();
    void discount_date_rule();

    bool renew_markup();
    void propose_report_categories();
    bool is_cancelled() const { return record_.billing_status == ChargeStatus::cancel; }
    bool has_reporting() const { return common_.prof_reporting_installed != 0; }

    VendorCharges& charges_;
    Lookups& lookups_;
    ChargeRules rules_;
    const JobMasterRecord& record_ = files_.jcmaster;
    const OutsidePurchaseRecord& purchase_ = record_.purchase;
    // The net that the markup belongs to and, in an add, the client, job and category whose percent it was worked
    // out at; and the markup as worked out, so that one typed over can be told from it.
    std::string remembered_net_;
    std::string remembered_key_;
    std::string computed_markup_;
    // The vendor that the description and the short code belong to.
    std::string accepted_vendor_;
};

}  // namespace jc::opentry
