// What may be entered in a rate record. A category default is one of three things: rates for a time category, a
// markup for an outside-purchase category, or a billing status for one job. The rules close the fields of the others.
#pragma once

#include <string>

#include "programs/ratemain/lookups.h"

namespace jc::ratemain {

class FieldRules : ShellUser {
public:
    FieldRules(Shell& shell, const FieldRoles& roles, Lookups& lookups)
        : ShellUser(shell), roles_(roles), lookups_(lookups) {}

    HookStatus ratemain_field_rules(int field);
    // Opens every field again, for a new record, a change or a search.
    void reset_rate_fields();

private:
    HookStatus check_rate_category();
    void default_extra_rates();
    void default_rate(int field, double rate);
    void status_field_by_job();
    HookStatus check_rates_all_or_none();
    HookStatus check_status_keys();

    void enable(int field, FieldType type);
    void disable(int field);
    HookStatus ratemain_show_message(const std::string& text);

    const FieldRoles& roles_;
    Lookups& lookups_;
    const RateRecord& record_ = files_.jcrates;
};

}  // namespace jc::ratemain
