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

    // Puts each stored tax into the row of its letter.
    void load();
    // Writes the rows from A down to the first blank one. Nothing is ever removed: invoices refer to these categories.
    void save();
    // The first blank row, if a save that ended there would lose something typed below it.
    std::optional<int> gap_above_changes() const;

private:
    int first_blank_row() const;
    void save_row(int row, int& stored);  // counts the records written

    TaxRows rows_;
    std::vector<std::string> loaded_values_;
};

}  // namespace jc::taxmain
