// What happens after each field of an expense: look-ups, defaults, the switch to quote billing and its balance.
#pragma once

#include <string>

#include "charges/charge_rules.h"
#include "charges/vendor_charges.h"
#include "programs/mxentry/lookups.h"

namespace jc::mxentry {

class FieldRules : ShellUser {
public:
    FieldRules(Shell& shell, ChargeFile& file, VendorCharges& charges, Lookups& lookups);

    HookStatus mxentry_after_field_add(int field);
    HookStatus mxentry_after_field_change(int field);

    // Fills in the class and the account of a record that is about to be written.
    void complete_record();

    std::string cancelled_expenses_category;

private:
    HookStatus mxentry_field_dispatch(int field);
    HookStatus category_rule();
    HookStatus source_rule();
    void warn_of_future_date();
    HookStatus status_rule();
    bool put_report_category(std::string_view code);

    VendorCharges& charges_;
    Lookups& lookups_;
    ChargeRules rules_;
    const JobMasterRecord& record_ = files_.jcmaster;
};

}  // namespace jc::mxentry
