/*
 * Splits a line with braces into plain text and the place of each command in it, then paints row
 * 24 with the chosen command in reversed colours. Parsing replaces the text, places and letters
 * together; a move changes just `command_index` and repaints. A line with commands must therefore
 * be parsed before the first move.
 */
#include "runtime/entry/command_bar.h"

#include "runtime/text.h"

namespace jc {

void CommandBar::parse_command_line(std::string_view line, Colors colors) {
    colors_ = colors;
    text_.clear();
    commands_.clear();
    command_letters_.clear();
    for (const char c : line) {
        if (c == '{') {
            commands_.push_back({text_.size(), 0});
        } else if (c == '}') {
            // "{Add} {Edit}" gives the text "Add Edit", starts 0 and 4, lengths 3 and 4, and the
            // letters "AE".
            commands_.back().length = text_.size() - commands_.back().start;
            command_letters_ += upper(text_[commands_.back().start]);
        } else {
            text_ += c;
        }
    }
    // An index that still fits the new line is kept.
    if (command_index < 1 || command_index > std::ssize(commands_)) command_index = 1;
    paint();
}

bool CommandBar::move_command_bar(Key key) {
    const int count = static_cast<int>(commands_.size());
    if (key == keys::tab || key == keys::right || key.letter() == ' ') {
        // Of three commands, the third leads on to 3 % 3 + 1 = 1.
        command_index = command_index % count + 1;
    } else if (key == keys::shift_tab || key == keys::left || key == keys::backspace) {
        command_index = command_index == 1 ? count : command_index - 1;
    } else {
        return false;
    }
    paint();
    return true;
}

void CommandBar::paint() {
    constexpr int row = 24;
    const Command& chosen = commands_.at(command_index - 1);
    screen_.color(colors_);
    screen_.print_at(row, 1, text_);
    screen_.color(colors_.reversed());
    screen_.print_at(row, static_cast<int>(chosen.start) + 1, text_.substr(chosen.start, chosen.length));
}

}  // namespace jc
