// What expenses and outside purchases have in common: either may be a purchase order or a vendor's invoice, and
// each goes into an accounting period of its own.
#pragma once

#include <string>
#include <string_view>

#include "charges/charge_file.h"
#include "charges/periods.h"

namespace jc {

constexpr std::string_view no_order_on_speculative_job =
    "Only Bill,Hold or Cancel status on speculative jobs.  Press <Esc>.";

// Where a form has the fields that are opened for a search.
struct SearchedFields {
    int status;
    int reason;
    int report_category;
    int serial;
};

class VendorCharges : ShellUser {
public:
    VendorCharges(Shell& shell, const ChargeFile& file) : ShellUser(shell), file_(file) {}

    // With JCMASTER and the control record open: the look-up files and the station's log. The billing period
    // is taken now, for the whole run.
    void open_lookup_files();
    // These, JCMASTER and JCCONTRL.
    void close_files();

    // Fields that are otherwise only shown can be searched on.
    HookStatus search_setup(const SearchedFields& fields);

    bool is_dated_in_future() const { return record_.key_date > shell_.station.today.yymmdd(); }
    // The accounting period that goes with the record's date, as yymm.
    std::string default_period() const { return default_period_from_date(record_.key_date, current_period_); }
    // Notes a period other than the current one at `place`, and refuses a closed one for a new record.
    // A purchase order is not booked yet, so its period may be any.
    HookStatus period_check(Place place);

    // Gives a new record its serial number, its type and its trailer.
    void complete_new_record();

    // Explains what a move to another client, job or category does to the estimates, once in a run.
    // True when it has just done so: the operator must then complete the change a second time.
    bool warn_of_key_change();

private:
    const ChargeFile& file_;
    const JobMasterRecord& record_ = files_.jcmaster;
    std::string current_period_;
    bool key_change_warned_ = false;
};

}  // namespace jc
