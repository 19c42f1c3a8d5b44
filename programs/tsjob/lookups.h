// The texts beside the fields of a time charge, the description window, and the code lists.
#pragma once

#include "charges/key_lookups.h"
#include "charges/shorthand.h"

namespace jc::tsjob {

class Lookups : ShellUser {
public:
    Lookups(Shell& shell, BilledCharges& billed);

    // Shows the text beside `field`; false when its code is not on file or may not be charged.
    bool charge_after_paint_field(int field);
    void charge_clear_lookup_texts();
    void charge_help_context(int field, HelpContext& context);

    void charge_description_window();
    void charge_close_description_window();
    // A new record or a new change begins.
    void start_record();

    KeyLookups keys;
    Shorthand shorthand;

private:
    void show_job_terms();

    BilledCharges& billed_;
    DescriptionWindow description_window_;
};

}  // namespace jc::tsjob
