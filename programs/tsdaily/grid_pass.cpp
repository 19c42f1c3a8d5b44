#include "programs/tsdaily/grid_pass.h"

#include "charges/messages.h"
#include "programs/tsdaily/notes.h"
#include "runtime/entry/field_order.h"

namespace jc::tsdaily {
namespace {

constexpr int paging_width = 12;
constexpr int serial_column = 67;
constexpr int last_column_inside_grid = 76;

}  // namespace

void GridPass::tsdaily_before_field() {
    show_paging(pass_.complete_pending || pass_.page_pending);

    const int field = pass_.field_no;
    if (grid_column(field) == Column::none) return;
    const GridRow row = grid_.tsdaily_line_of_field(field);
    if (changing()) tsdaily_show_serial(row.line);
    // F10 repeats the line above.
    if (row.index > 0) form_[field].previous_value = form_.field_value(field - grid_columns).text();
    if (grid_column(field) == Column::description && is_typed(form_[field].field_type)) widen_description(field);
}

bool GridPass::passing_over() const {
    return pass_.exit_state != ExitState::forward || pass_.complete_pending || pass_.page_pending ||
           pass_.skipped_row != 0;
}

void GridPass::widen_description(int field) {
    const FieldSpec& description = form_[field];
    row_under_description_ = screen_.save_screen_row(description.row);
    screen_.clear_row(description.row, description.column, last_column_inside_grid);
    pass_.edit_length = static_cast<int>(description.value.width());
    pass_.entry_result = EntryResult::keep_edit_length;
}

void GridPass::tsdaily_show_serial(const DayLine& line) {
    screen_.clear_row(rule_message_row, serial_column);
    if (!line.is_loaded()) return;
    screen_.print_normal(rule_message_row, serial_column, "Serial #" + line.loaded().serial_number.text());
}

void GridPass::show_paging(bool paging) {
    if (paging && !paging_shown_) show_work_message(screen_, rule_message_row, "Paging...");
    if (!paging) screen_.clear_row(rule_message_row, 1, paging_width);
    paging_shown_ = paging;
}

void GridPass::end_pass() {
    show_paging(false);
    screen_.clear_row(rule_message_row);
}

void GridPass::tsdaily_turn_grid_page() {
    const bool down = pass_.exit_state == ExitState::page_down;
    if (searching()) {
        const int pages = grid_.page_count();
        grid_.turn_to(down ? grid_.page() % pages + 1 : (grid_.page() + pages - 2) % pages + 1);
    } else if (down) {
        page_down();
    } else {
        page_up();
    }
}

// The shell enters a field again after a refused page key, but without announcing it: hence the calls of
// `tsdaily_before_field` here.
void GridPass::page_down() {
    if (grid_.page() < grid_.page_count()) {
        shell_.events.page_key_refused = false;
        return;
    }
    screen_.beep();
    pass_.page_pending = false;
    tsdaily_before_field();
}

void GridPass::page_up() {
    if (grid_.page() == 1) {
        screen_.beep();
    } else {
        grid_.turn_to(grid_.page() - 1);
    }
    // On this page the same place may belong to an empty or a billed line.
    int& field = pass_.field_no;
    if (!is_typed(form_[field].field_type)) {
        field = nearest_typed_field(form_.fields(), field, common_.control_string.day_first()).value_or(field);
    }
    tsdaily_before_field();
}

HookStatus GridPass::tsdaily_end_of_page() {
    if (grid_.page() == grid_.page_count()) return HookStatus::go_on;
    grid_.turn_to(grid_.page() + 1);
    // With nothing to type on the page, the pass would run through it and, on the last, save the day. The refusal
    // sends it back to the nearest field that can be typed, which is in the date.
    const bool only_turning = pass_.page_pending || pass_.skipped_row != 0;
    if (only_turning && grid_.is_page_all_billed()) return HookStatus::refuse_quietly;

    // PgDn and Down have got where they were going; only F9 carries on.
    pass_.page_pending = false;
    pass_.skipped_row = 0;
    pass_.field_no = first_grid_field - 1;
    return HookStatus::go_on;
}

}  // namespace jc::tsdaily
