// How the charge programs tell the operator that something is wrong.
#pragma once

#include <string_view>

#include "shell/display.h"
#include "shell/hooks.h"

namespace jc {

// Where most of their messages go.
constexpr int rule_message_row = 23;

struct RowMessage {
    std::string_view text;
    int row = rule_message_row;
    bool beep = true;
    bool flush = true;        // throw away the keys typed ahead
    bool centred = true;      // otherwise from column 1
    bool highlighted = true;  // in the message colours; otherwise in the normal ones
};

// Shows the text, waits for Enter or Esc, and blanks the row.
void show_row_message(Display& screen, const RowMessage& message);

// A field's refusal on row 23 that keeps the keys typed ahead.
HookStatus show_message_wait_esc(Display& screen, std::string_view text);

// The shell's duplicate message, for a program that finds the duplicate itself.
void show_duplicate_message(Display& screen);

enum class Emphasis { plain, blinking };

// Prints a note in the normal colours and leaves it there.
void charge_show_message(Display& screen, int row, int column, std::string_view text, Emphasis emphasis);

// The mark at the start of the header's rule: "*" while a program's special mode is on.
void show_toggle_indicator(Display& screen, bool on);

// Which of the suite's reports suffer when a stored charge is moved to another client, job or category.
enum class KeyChangeHarms { time_history_and_estimates, estimates };

// Explains that in a window, and waits for a key.
void show_key_change_window(Display& screen, KeyChangeHarms harms);

}  // namespace jc
