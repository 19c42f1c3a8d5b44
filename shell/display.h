// The console in the site's colours, with the two message rows at the bottom.
#pragma once

#include <string_view>

#include "runtime/console.h"
#include "runtime/shared_common.h"
#include "runtime/windows/windows.h"

namespace jc {

constexpr int prompt_row = 24;
constexpr int message_row = 25;
// Forms and messages keep out of the last column.
constexpr int last_text_column = 79;

class Display : public Console {
public:
    Display(Platform& platform, const SharedCommon& common) : Console(platform), common_(common) {}

    Colors message_colors() const;
    void color_window() { color(common_.window_colors); }
    void color_normal() { color(common_.text_colors); }
    void color_field() { color(common_.field_colors); }
    void color_message() { color(message_colors()); }
    void color_prompt();

    // These select the normal colours.
    void clear_screen();
    void clear_screen_with_header();
    void clear_row(int row, int from_column = 1, int to_column = last_text_column);
    void print_normal(int row, int column, std::string_view text);

    // Blanks rows 24 and 25 and selects the message colours.
    void clear_message_rows();
    // Shows `text` centred on row 25.
    void clear_and_show_message(std::string_view text);
    // The same, then throws away what was typed ahead, waits for Enter or Esc and blanks the rows again.
    void show_message_and_wait(std::string_view text);
    // Shows `text` alone on row 24, centred, in the prompt colours.
    void show_prompt_line(std::string_view text);

    void record_message(RecordMessage message) { jc::record_message(*this, message, message_colors()); }

private:
    const SharedCommon& common_;
};

}  // namespace jc
