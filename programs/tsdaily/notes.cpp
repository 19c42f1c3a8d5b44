/*
 * Prints and clears the messages on the rows below the grid; a work message is shown before its
 * work starts, and a WorkMessage object also clears its row when it goes out of scope.
 */
#include "programs/tsdaily/notes.h"

#include "runtime/code_page.h"

namespace jc::tsdaily {
namespace {

constexpr int last_note_row = 22;
constexpr Colors busy_mark_colors{16, 7};

}  // namespace

void clear_notes(Display& screen) {
    for (int row = note_row; row <= last_note_row; ++row) screen.clear_row(row);
}

void show_note(Display& screen, std::string_view text) {
    // Cleared first, because row 20 is among the rows cleared and would lose the new text.
    clear_notes(screen);
    screen.print_normal(note_row, 1, text.substr(0, last_text_column));
}

void show_work_message(Display& screen, int row, std::string_view text) {
    screen.print_normal(row, 1, text);
    screen.color(busy_mark_colors);
    screen.print(to_code_page("█"));
    screen.color_normal();
    screen.show();
}

WorkMessage::WorkMessage(Display& screen, int row, std::string_view text) : screen_(screen), row_(row) {
    screen.clear_row(row);
    show_work_message(screen, row, text);
}

void wait_for_warning_to_be_read(Display& screen) {
    screen.beep();
    screen.wait_enter_or_esc();
    screen.clear_row(note_row);
}

}  // namespace jc::tsdaily
