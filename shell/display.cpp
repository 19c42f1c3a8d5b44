/*
 * Selects the site's colours before drawing on the console and looks after the two bottom rows. A
 * selected colour stays in force, so each method also settles what the caller prints in next:
 * clearing the message rows leaves the message colours, the other clearing methods the normal
 * ones.
 */
#include "shell/display.h"

namespace jc {

Colors Display::message_colors() const {
    return common_.control_string.colors(ControlOption::message_fg, ControlOption::message_bg);
}

void Display::color_prompt() {
    color(common_.control_string.colors(ControlOption::prompt_fg, ControlOption::prompt_bg));
}

void Display::clear_screen() {
    color_normal();
    clear();
}

void Display::clear_screen_with_header() {
    const ControlString& options = common_.control_string;
    clear_screen();
    show_header(*this, common_, options.colors(ControlOption::header_fg, ControlOption::header_bg),
                options.code(ControlOption::header_border));
    color_normal();
}

void Display::clear_row(int row, int from_column, int to_column) {
    color_normal();
    blank(row, from_column, to_column);
}

void Display::print_normal(int row, int column, std::string_view text) {
    color_normal();
    print_at(row, column, text);
}

void Display::clear_message_rows() {
    // The default end column, 79, would leave the last cell of a full-width command description
    // standing.
    clear_row(prompt_row, 1, screen_columns);
    clear_row(message_row, 1, screen_columns);
    locate(message_row, 1);
    color_message();
}

void Display::clear_and_show_message(std::string_view text) {
    clear_message_rows();
    show_message_row(message_row, text);
}

void Display::show_message_and_wait(std::string_view text) {
    clear_and_show_message(text);
    // Flushed once the message is up, so that an Enter typed earlier cannot dismiss it unread.
    flush_keyboard();
    wait_enter_or_esc();
    clear_message_rows();
}

void Display::show_prompt_line(std::string_view text) {
    clear_row(prompt_row);
    color_prompt();
    show_message_row(prompt_row, text);
    color_normal();
}

}  // namespace jc
