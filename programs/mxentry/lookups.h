// The texts beside the fields of an expense, the description window, and the code lists.
#pragma once

#include "charges/key_lookups.h"
#include "charges/shorthand.h"

namespace jc::mxentry {

class Lookups : ShellUser {
public:
    Lookups(Shell& shell, BilledCharges& billed);

    // Shows the text beside `field`; false when its code is not on file or may not be charged.
    bool mxentry_after_paint_field(int field);
    void mxentry_clear_lookup_texts();
    void mxentry_help_context(int field, HelpContext& context);

    void mxentry_description_window();
    void mxentry_close_description_window();
    // A new record or a new change begins.
    void start_record();

    KeyLookups keys;
    Shorthand shorthand;

private:
    bool show_vendor_name();

    BilledCharges& billed_;
    DescriptionWindow description_window_;
};

}  // namespace jc::mxentry
