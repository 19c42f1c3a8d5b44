// The rows of the form and the two files behind them: JCTAX, and BILLCAT with a category for each tax.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/taxmain/form.h"
#include "shell/shell.h"

namespace jc::taxmain {

class TaxTable : ShellUser {
public:
    explicit TaxTable(Shell& shell) : ShellUser(shell) {}

    const TaxRows& rows() const { return rows_; }

    // Puts each stored tax into the row of its letter, and keeps the table as read.
    void load();
    // Writes the rows from A down to the first blank one. Nothing is ever removed: invoices refer to these categories.
    // When another station has saved the table since it was read, nothing is written: the table is read again and the
    // answer is `changed_since_read`.
    FileStatus save();
    // The first blank row, if a save that ended there would lose something typed below it.
    std::optional<int> gap_above_changes() const;

private:
    std::vector<std::string> stored_taxes();
    int first_blank_row() const;
    void save_tax(int row);
    void save_category(int row);

    TaxRows rows_;
    std::vector<std::string> taxes_as_read_;
    std::vector<std::string> loaded_values_;
};

}  // namespace jc::taxmain
