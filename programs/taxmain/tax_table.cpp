#include "programs/taxmain/tax_table.h"

#include <functional>

#include "runtime/locks.h"
#include "runtime/save_steps.h"

namespace jc::taxmain {
namespace {

constexpr std::string_view tax_report_category = "005";

std::string tax_category_code(int row) {
    constexpr int category_of_tax_a = 997;
    return std::to_string(category_of_tax_a - row);
}

// Adds the record that `fill` makes of a blank one. Where its key is taken, `fill` changes the stored record instead.
void insert_or_update(AccessRoutine& file, const std::function<void()>& fill) {
    file.record().blank();
    fill();
    if (file(KeyedFileOp::insert) == FileStatus::ok) return;
    do {
        if (file(KeyedFileOp::get_equal) != FileStatus::ok) {
            throw Error(ErrorNumber::record_missing, "A tax's record in " + file.file_name() + " could not be read.");
        }
        fill();
    } while (file(KeyedFileOp::update) == FileStatus::changed_since_read);
}

}  // namespace

void TaxTable::load() {
    taxes_as_read_ = stored_taxes();
    for (const TaxRecord& tax : rows_) tax.whole.blank();
    for (const std::string& image : taxes_as_read_) {
        const Record<TaxRecord> stored(image);
        const std::size_t row = tax_letters.find(stored.tax_id.letter());
        if (row == std::string_view::npos) continue;
        const TaxRecord& tax = rows_[row];
        tax.tax_description.set(stored.tax_description);
        tax.gl_account.set(stored.gl_account);
        tax.tax_rate.set(stored.tax_rate);
        tax.subject_to.at(1, row).set(stored.subject_to);
    }
    // Kept as the pass will leave them: a rate that it merely pads from 5 to 5.00 is not something typed.
    loaded_values_.clear();
    for (int field = 1; field <= form_.field_count(); ++field) {
        const Field value = form_.field_value(field);
        loaded_values_.push_back(padded(validate_field(form_.fields(), field, value).text, value.width()));
    }
}

std::vector<std::string> TaxTable::stored_taxes() {
    std::vector<std::string> taxes;
    for (auto op = KeyedFileOp::get_first; files_.jctax_io(op) == FileStatus::ok; op = KeyedFileOp::get_next) {
        taxes.push_back(files_.jctax.whole.text());
    }
    return taxes;
}

int TaxTable::first_blank_row() const {
    int row = 0;
    while (row < row_count && !rows_[row].whole.is_blank()) ++row;
    return row;
}

std::optional<int> TaxTable::gap_above_changes() const {
    const int gap = first_blank_row();
    for (int field = field_at(gap, Column::description); field <= form_.field_count(); ++field) {
        const bool filled = !rows_[row_of(field)].whole.is_blank();
        if (filled && form_.field_value(field) != loaded_values_[field - 1]) return gap;
    }
    return std::nullopt;
}

// Each tax is two records, written one after the other and a row after the other: an error part of the way leaves
// the rows before it saved, and the window names what is missing. A row entered again is written over, not doubled.
FileStatus TaxTable::save() {
    // Saves take turns, so that none can come between another's look at the table and its writes.
    const FileLock turn(files_.locks, files_.jctax_io.file_name(), LockKind::write);
    if (stored_taxes() != taxes_as_read_) {
        load();
        return FileStatus::changed_since_read;
    }
    const int end = first_blank_row();
    if (end == 0) return FileStatus::ok;
    const auto first_tax = [this] {
        save_tax(0);
        return FileStatus::ok;
    };
    const auto the_rest = [this, end] {
        std::vector<LaterWrite> writes;
        for (int row = 0; row < end; ++row) {
            const std::string tax = std::string("tax ") + tax_letters[row];
            if (row > 0) writes.push_back({.stores = tax, .write = [this, row] { save_tax(row); }});
            writes.push_back({.stores = "the billing category " + tax_category_code(row) + " of " + tax,
                              .write = [this, row] { save_category(row); }});
        }
        return writes;
    };
    save_in_steps("Tax A of the table was saved.", first_tax, the_rest,
                  "Open the table again, enter any of these taxes that it lacks, and save it: that writes the billing "
                  "categories too.");
    taxes_as_read_ = stored_taxes();
    return FileStatus::ok;
}

void TaxTable::save_tax(int row) {
    const TaxRecord& tax = rows_[row];
    insert_or_update(files_.jctax_io, [&] {
        files_.jctax.whole.set(tax.whole);
        files_.jctax.tax_id.set(tax_letters.substr(row, 1));
    });
}

void TaxTable::save_category(int row) {
    const TaxRecord& tax = rows_[row];
    insert_or_update(files_.billcat_io, [&] {
        files_.billcat.billing_category.set(tax_category_code(row));
        files_.billcat.category_name.set(tax.tax_description);
        files_.billcat.gl_account.set(tax.gl_account);
        files_.billcat.report_category.set(tax_report_category);
    });
}

}  // namespace jc::taxmain
