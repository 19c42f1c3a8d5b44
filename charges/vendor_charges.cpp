/*
 * Opens the look-up files for vendor charges, judges their accounting periods, and gives a new
 * record the fields it still needs. The current period is read once, on opening, and each later
 * check compares with that copy, so opening must come first. The record worked on is the shared
 * JCMASTER buffer, so a method sees whatever stands there when it is called.
 */
#include "charges/vendor_charges.h"

#include "charges/saving.h"

namespace jc {
namespace {

constexpr std::string_view group_code = "9";

}  // namespace

void VendorCharges::open_lookup_files() {
    current_period_ = files_.jccontrl.current_period();
    DataFiles::apply(KeyedFileOp::open, {files_.client_io, files_.job_io, files_.billcat_io, files_.jcshand_io,
                                         files_.jcrates_io, files_.wtcat_io});
    if (common_.vendor_file_installed != 0) files_.vnvendor_io(KeyedFileOp::open);
    files_.open_station_log();
}

void VendorCharges::close_files() {
    close_charge_files(files_);
    DataFiles::apply(KeyedFileOp::close, {files_.jcshand_io, files_.jcrates_io, files_.wtcat_io, files_.vnvendor_io});
}

HookStatus VendorCharges::search_setup(const SearchedFields& fields) {
    form_[fields.serial].field_type = FieldType::number;
    form_[fields.reason].field_type = FieldType::text;
    form_[fields.report_category].field_type = FieldType::number;
    form_.set_allowed_values(fields.status, "BHCOA");
    return HookStatus::go_on;
}

// The check stands to the left of `||`, so it runs and can show its message for a changed record
// too; only its refusal is then overruled. Year 24 and month 03 are passed as "2403".
HookStatus VendorCharges::period_check(Place place) {
    if (record_.source_code == ChargeSource::purchase_order) return HookStatus::go_on;
    const VendorChargeFields charge(record_.whole);
    const std::string period = charge.period_year.text() + charge.period_month.text();
    return accept_if(accounting_period_check(screen_, place, period, current_period_) || changing());
}

void VendorCharges::complete_new_record() {
    record_.serial_number.set(charge_next_serial(files_, SerialRule::as_stored));
    record_.record_type.set(file_.own_record_type);
    start_trailer(record_, group_code);
}

bool VendorCharges::warn_of_key_change() {
    const bool has_estimates = common_.control_string.code(ControlOption::estimating_installed) != 0;
    if (key_change_warned_ || !has_estimates || !file_.client_job_or_category_changed()) return false;
    key_change_warned_ = true;
    show_key_change_window(screen_, KeyChangeHarms::estimates);
    screen_.beep();
    return true;
}

}  // namespace jc
