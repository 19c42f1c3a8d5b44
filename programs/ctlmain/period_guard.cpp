#include "programs/ctlmain/period_guard.h"

#include "programs/ctlmain/form.h"
#include "runtime/plain_file.h"

namespace jc::ctlmain {
namespace {

constexpr int warning_row = 16;
constexpr int warning_column = 2;
constexpr int warning_width = 75;

}  // namespace

void PeriodGuard::read_settings() {
    // A file that is there but cannot be read is an error: it must not bring the default word back.
    if (file_check(common_.data_path + std::string(site_settings_file)) == FileCheck::file_not_found) return;
    settings_ = SiteSettings::read(common_.data_path);
}

HookStatus PeriodGuard::check_billing_date() {
    const bool as_stored = form_.field_value(billing_month_field) == file_.read_billing_month() &&
                           form_.field_value(billing_year_field) == file_.read_billing_year();
    if (as_stored || fn_is_blank(file_.read_billing_month())) return HookStatus::go_on;

    screen_.color_prompt();
    screen_.beep();
    screen_.print_at(warning_row, warning_column,
                     "***Warning! Call VANTO Support Staff to change billing date. Press <Esc>.");
    while (screen_.wait_enter_or_esc() != keys::esc) {
    }
    const bool confirmed = confirmed_by_support();
    if (!confirmed) restore_billing_date();
    screen_.print_normal(warning_row, warning_column, blanks(warning_width));
    return accept_if(confirmed);
}

// There is no prompt and no echo, so an onlooker learns neither the word nor that one is asked for.
bool PeriodGuard::confirmed_by_support() {
    if (common_.control_string.station_id() != settings_.support_operator_code) return false;
    const FieldSpec& year = form_[billing_year_field];
    screen_.locate(year.row, year.column + year.length + 1);
    return upper(screen_.read_line(Console::Echo::hidden)) == settings_.confirmation_word;
}

void PeriodGuard::restore_billing_date() {
    form_.put(billing_month_field, file_.read_billing_month());
    form_.put(billing_year_field, file_.read_billing_year());
}

}  // namespace jc::ctlmain
