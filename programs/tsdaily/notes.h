// The rows below the grid: names looked up, the description's preview, and what the program is busy with.
#pragma once

#include <string_view>

#include "shell/display.h"

namespace jc::tsdaily {

constexpr int note_row = 20;
constexpr int writing_row = 21;

// Rows 20 to 22.
void clear_notes(Display& screen);
// Shows `text` on row 20 in place of all notes.
void show_note(Display& screen, std::string_view text);

// Shows `text` with the busy mark at once, ahead of the work it announces.
void show_work_message(Display& screen, int row, std::string_view text);

// A work message that has its row for as long as the scope lasts.
class WorkMessage {
public:
    WorkMessage(Display& screen, int row, std::string_view text);
    ~WorkMessage() { screen_.clear_row(row_); }
    WorkMessage(const WorkMessage&) = delete;
    WorkMessage& operator=(const WorkMessage&) = delete;

private:
    Display& screen_;
    int row_;
};

// For a warning that stands on row 20: sounds, waits for Enter or Esc, and clears the row.
void wait_for_warning_to_be_read(Display& screen);

}  // namespace jc::tsdaily
