// What happens after each field of a time charge: look-ups, defaults, the switch to quote billing, and the price.
#pragma once

#include <optional>
#include <string>

#include "charges/charge_rules.h"
#include "charges/pricing.h"
#include "programs/tsjob/lookups.h"

namespace jc::tsjob {

class FieldRules : ShellUser {
public:
    FieldRules(Shell& shell, ChargeFile& file, Lookups& lookups);

    HookStatus charge_after_field_add(int field);
    HookStatus charge_after_field_change(int field);

    // A new record or a new change begins.
    void start_record();
    // Fills in the cost, the class and the account of a record that is about to be written.
    void complete_record();

    std::string current_period;
    bool quote_defaults_off = false;

private:
    HookStatus charge_field_dispatch(int field);
    HookStatus source_rule();
    HookStatus status_rule();
    HookStatus report_category_rule();
    HookStatus put_report_category(std::string_view code);
    void default_from_job();

    HookStatus compute_time_amount();
    bool charge_cost_amount();
    void read_employee();
    TimeWork work() const;
    std::string amount_inputs() const;

    Lookups& lookups_;
    ChargeRules rules_;
    const JobMasterRecord& record_ = files_.jcmaster;
    bool quote_source_mode_ = false;
    bool rates_status_applied_ = false;
    // What the amount was last computed from, or what a stored charge came with: while these stand, so does the
    // amount, typed over or priced at older rates.
    std::optional<std::string> last_amount_inputs_;
};

}  // namespace jc::tsjob
