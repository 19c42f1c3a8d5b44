/*
 * Holds a whole day in one vector of lines and lets the eight rows of the sheet show one page of
 * it. Packing copies the sheet's rows into the page's lines; unpacking copies them back and sets
 * what each field accepts. Both go by the current page number, so typed text has to be packed
 * before that number changes. The totals read through lines(), which packs first, and so include
 * what stands on the page shown.
 */
#include "programs/tsdaily/grid.h"

#include <algorithm>
#include <utility>

#include "charges/quote_scans.h"

namespace jc::tsdaily {
namespace {

constexpr int total_hours_row = 6;
constexpr int total_charges_row = 7;
constexpr int totals_column = 66;
constexpr std::size_t totals_width = 11;
constexpr int page_mark_column = 79;

constexpr std::pair<Column, FieldType> line_one_types[] = {
    {Column::client, FieldType::text},
    {Column::job, FieldType::number},
    {Column::category, FieldType::number},
    {Column::description, FieldType::text},
    {Column::hours, FieldType::number},
    {Column::rate_level, FieldType::text},
    {Column::status, FieldType::text},
    {Column::reason, FieldType::text},
    {Column::report_category, FieldType::number},
    {Column::amount, FieldType::number},
};

// Right-aligns hundredths as a decimal, so it serves hours as well as money: 350 in a width of 11
// gives 3.50 after seven blanks.
std::string total_text(Cents hundredths, std::size_t width) {
    std::string text = blanks(width);
    Field(text).set_right(fn_money_text(static_cast<double>(hundredths) / 100));
    return text;
}

}  // namespace

GridRow Grid::row_at(int index) {
    // Row 0 of page 2 is line (2 - 1) * 8 + 0 = 8, the ninth of the day. A row or line out of
    // range throws.
    return {index, sheet_.rows.at(index), lines_.at((grid_page_ - 1) * grid_rows + index)};
}

GridRow Grid::tsdaily_line_of_field(int field) {
    return row_at((field - first_grid_field) / grid_columns);
}

const std::vector<DayLine>& Grid::lines() {
    tsdaily_pack_grid_page();
    return lines_;
}

bool Grid::is_page_all_billed() const {
    const auto top = lines_.begin() + std::ptrdiff_t{grid_page_ - 1} * grid_rows;
    return std::all_of(top, top + grid_rows, [](const DayLine& line) { return line.is_billed(); });
}

void Grid::tsdaily_clear_grid() {
    sheet_.heading.whole.blank();
    lines_.assign(capacity(), {});
    grid_page_ = 1;
    unpack_grid_page();
}

void Grid::show_day(const JobMasterRecord& heading, std::vector<DayLine> stored_lines) {
    sheet_.heading.whole.set(heading.whole);
    lines_ = std::move(stored_lines);
    // Pads the day with empty lines to whole pages, which row_at and is_page_all_billed count on;
    // lines beyond the capacity would be cut off.
    lines_.resize(capacity());
    grid_page_ = 1;
    unpack_grid_page();
    form_.paint_fields();
}

void Grid::turn_to(int page) {
    tsdaily_pack_grid_page();
    grid_page_ = page;
    unpack_grid_page();
    form_.paint_fields(first_grid_field, last_grid_field);
}

void Grid::tsdaily_pack_grid_page() {
    for (int index = 0; index < grid_rows; ++index) {
        const GridRow row = row_at(index);
        row.line.packed_line = row.cells.whole.text();
    }
}

void Grid::unpack_grid_page() {
    for (int index = 0; index < grid_rows; ++index) {
        const GridRow row = row_at(index);
        row.cells.whole.set(row.line.packed_line);
        shape(row);
    }
}

void Grid::shape(const GridRow& row) {
    const bool billed = row.line.is_billed();
    // Read from the form's cells, so a status just typed opens or closes the reason the next time
    // the row is shaped.
    const bool cancelled = row.cells.billing_status == ChargeStatus::cancel;
    for (const auto& [column, type] : line_one_types) {
        const bool in_use =
            column == Column::client || (!row.cells.is_empty() && (column != Column::reason || cancelled));
        form_[row.field(column)].field_type = in_use && !billed ? type : FieldType::display;
    }
    form_[row.field(Column::report_category)].required = common_.prof_reporting_installed != 0;
    form_.set_allowed_values(row.field(Column::status), row.line.allowed_statuses);
}

void Grid::tsdaily_show_day_totals() {
    Cents hours = 0;  // in hundredths
    Cents charges = 0;
    for (const DayLine& line : lines()) {
        const Record<GridLine> columns = line.columns();
        hours += cents_of(columns.hours);
        charges += cents_of(columns.amount);
    }
    screen_.print_normal(total_hours_row, totals_column, total_text(hours, totals_width));
    // The dollar sign takes one of the eleven columns, so both totals end in column 76.
    screen_.print_normal(total_charges_row, totals_column, "$" + total_text(charges, totals_width - 1));
}

// Reads downwards: "2 of 5".
void Grid::tsdaily_page_mark() {
    screen_.print_normal(12, page_mark_column, std::to_string(grid_page_));
    screen_.print_normal(14, page_mark_column, "o");
    screen_.print_normal(15, page_mark_column, "f");
    screen_.print_normal(17, page_mark_column, std::to_string(max_grid_pages_));
}

}  // namespace jc::tsdaily
