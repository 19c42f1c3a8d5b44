// The whole tax table on one screen. The fields of each row lie on a tax record of its own.
#pragma once

#include <array>
#include <string_view>

#include "shell/form.h"

namespace jc::taxmain {

// Rows count from 0, for tax A.
constexpr std::string_view tax_letters = "ABCDEFGHIJKLMNOPQR";
constexpr int row_count = tax_letters.size();

using TaxRows = std::array<Record<TaxRecord>, row_count>;

// A row's fields, in order. Row A has no `subject`.
enum class Column { description, gl_number, rate, subject };
constexpr int column_count = 4;

constexpr int field_at(int row, Column column) {
    return (row == 0 ? 1 : row * column_count) + static_cast<int>(column);
}
constexpr int row_of(int field) {
    return field / column_count;
}
constexpr Column column_of(int field) {
    return static_cast<Column>(field - field_at(row_of(field), Column::description));
}

FormDefinition taxmain_form(const TaxRows& rows);

}  // namespace jc::taxmain
