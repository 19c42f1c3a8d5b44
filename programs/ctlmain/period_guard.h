// The billing period is the whole suite's, and is not to be moved in passing. Once one is stored, only the support
// station may type over it, and only with the confirmation word.
#pragma once

#include "datafiles/site_settings.h"
#include "programs/ctlmain/control_file.h"

namespace jc::ctlmain {

class PeriodGuard : ShellUser {
public:
    PeriodGuard(Shell& shell, const ControlFile& file) : ShellUser(shell), file_(file) {}

    // Takes the support station and the word from site.conf; a site that has none gets the defaults.
    void read_settings();

    // Judges the month and year on the form. A refusal puts the stored ones back.
    HookStatus check_billing_date();

private:
    bool confirmed_by_support();
    void restore_billing_date();

    const ControlFile& file_;
    SiteSettings settings_;
};

}  // namespace jc::ctlmain
