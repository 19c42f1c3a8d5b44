// The texts beside and below the fields of an outside purchase, the description pop-up, and the code lists.
#pragma once

#include "charges/key_lookups.h"
#include "charges/shorthand.h"

namespace jc::opentry {

class Lookups : ShellUser {
public:
    Lookups(Shell& shell, BilledCharges& billed);

    // Shows the text that goes with `field`; false when its code is not on file or may not be charged.
    bool opentry_after_paint_field(int field);
    // Shows the translation of the reason for cancel; false when it has none.
    bool show_reason();
    void opentry_clear_lookup_texts();
    void opentry_help_context(int field, HelpContext& context);

    void description_popup();
    void close_description_popup();
    // A new record or a new change begins.
    void start_record();

    KeyLookups keys;
    Shorthand shorthand;

private:
    bool show_report_category(Field code);
    Expansion decode(std::string_view text, std::size_t lines, std::size_t width);

    BilledCharges& billed_;
    DescriptionWindow popup_;
};

}  // namespace jc::opentry
