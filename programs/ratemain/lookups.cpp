/*
 * Ties the code fields of the form to the files that explain them. file_of chooses the file,
 * find_code reads it with the keys now in the record, and the name found is shown on the field's
 * row. The category ranges are read once from the control record and then serve both the screen
 * and the category rule.
 */
#include "programs/ratemain/lookups.h"

#include "charges/charge_file.h"

namespace jc::ratemain {
namespace {

constexpr int lookup_column = 45;

}  // namespace

void Lookups::load_category_ranges() {
    if (!open_control_record(files_)) {
        throw Error(ErrorNumber::required_file, "JCCONTRL has no control record to take the category ranges from.");
    }
    const ProductionControlRecord& control = files_.jccontrl;
    time_range_ = {control.time_category_from.text(), control.time_category_to.text()};
    purchase_range_ = {control.purchase_category_from.text(), control.purchase_category_to.text()};
    files_.jccontrl_io(KeyedFileOp::close);
}

// Null for a field that holds no code.
AccessRoutine* Lookups::file_of(int field) const {
    // A role the mode lacks is 0, which matches no field, as fields count from 1.
    if (field == roles_.client) return &files_.client_io;
    if (field == roles_.job) return &files_.job_io;
    if (field == roles_.category) return &files_.billcat_io;
    if (field == roles_.employee) return &files_.employee_io;
    return nullptr;
}

bool Lookups::find_code(int field) {
    if (field == roles_.client) return files_.find_client(record_.client_code);
    if (field == roles_.job) return files_.find_job(record_.client_code, record_.job_number);
    if (field == roles_.category) return files_.find_category(record_.billing_category);
    // Reached only for the employee, because the caller has already turned away fields without a
    // file.
    return files_.find_employee(record_.employee_code);
}

bool Lookups::ratemain_after_paint_field(int field) {
    const AccessRoutine* file = file_of(field);
    if (file == nullptr) return true;
    if (form_.field_value(field).is_blank()) {
        // Wipes the name left by an earlier code.
        show_rate_info(field, "");
        return true;
    }
    const bool found = find_code(field);
    // The name lies in the file's own record, so it can be taken only after find_code has read it.
    const auto [start, length] = file->name_place();
    show_rate_info(field, file->record().at(start, length));
    if (field == roles_.client && roles_.category != 0) {
        // Both kinds are 16 characters wide, so the two sentences line up.
        show_range(20, "TIME            ", time_range_);
        show_range(21, "OUTSIDE PURCHASE", purchase_range_);
    }
    return found;
}

void Lookups::show_rate_info(int field, std::string_view text) {
    // Cleared first, or a short name would leave the tail of a longer one.
    screen_.clear_row(form_[field].row, lookup_column, screen_columns);
    screen_.print_at(form_[field].row, lookup_column, text.substr(0, last_text_column - lookup_column));
}

void Lookups::show_range(int row, const std::string& kind, const CategoryRange& range) {
    screen_.print_normal(row, 14, kind + " billing category range is " + range.low + " to " + range.high + ".");
}

void Lookups::ratemain_help_context(int field, HelpContext& context) {
    context.lookup_file = file_of(field);
    // Jobs are keyed by client and then job, as in find_code.
    if (field == roles_.job) context.help_key_prefix = record_.client_code.text();
}

}  // namespace jc::ratemain
