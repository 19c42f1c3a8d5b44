/*
 * Turns a stream of terminal output into a grid of characters that tests can read. `feed` cuts the
 * stream into characters and escape sequences through `take`, and holds back an unfinished tail in
 * `pending_` until more arrives. Printable characters go through `put`; sequences move the cursor,
 * erase, or scroll the region between `top_` and `bottom_`. Cells hold one code page byte each, so
 * a string index is a column, and conversion to UTF-8 waits until a row is read.
 */
#include "tests/support/terminal_model.h"

#include <algorithm>

#include "runtime/code_page.h"
#include "runtime/text.h"

namespace jc::test {

TerminalModel::TerminalModel(int rows, int columns)
    : columns_(columns), rows_(rows, blanks(columns)), bottom_(rows - 1) {}

void TerminalModel::feed(std::string_view bytes) {
    pending_ += bytes;
    std::string_view rest = pending_;
    // `used` starts at 1 only to enter the loop; a 0 from `take` stops it with the unfinished
    // bytes still in `rest`.
    for (std::size_t used = 1; used > 0 && !rest.empty(); rest.remove_prefix(used)) used = take(rest);
    pending_ = std::string(rest);
}

std::size_t TerminalModel::take(std::string_view bytes) {
    const std::size_t length = utf8_length(bytes.front());
    if (bytes.size() < length) return 0;
    switch (bytes.front()) {
        case '\x1B': return take_escape(bytes);
        case '\r': x_ = 0; break;
        case '\n': line_feed(); break;
        // After a character in the last column `x_` equals `columns_`, one past the row. On 80
        // columns a backspace then goes from 80 by way of 79 to 78.
        case '\b': x_ = std::max(0, std::min(x_, columns_ - 1) - 1); break;
        case '\t': x_ = std::min(columns_ - 1, x_ / 8 * 8 + 8); break;
        default:
            if (static_cast<unsigned char>(bytes.front()) >= ' ') put(to_code_page(bytes.substr(0, length)).front());
    }
    return length;
}

std::size_t TerminalModel::take_escape(std::string_view bytes) {
    if (bytes.size() < 2) return 0;
    // These take one more byte, as in ESC ( B, which selects a character set; that byte must not
    // land on the screen.
    if (contains("()]", bytes[1])) return bytes.size() < 3 ? 0 : 3;
    if (bytes[1] == 'M' && y_ == top_) {
        scroll(top_, -1);
    } else if (bytes[1] == 'M') {
        y_ = std::max(0, y_ - 1);
    }
    if (bytes[1] != '[') return 2;
    // Parameters are digits and signs below '@', so the first character from '@' up is the
    // command. For ESC [ 2 K it stands at index 3 and four bytes are used.
    const auto* command = std::find_if(bytes.begin() + 2, bytes.end(), [](char c) { return c >= '@'; });
    if (command == bytes.end()) return 0;
    control_sequence(*command, std::string(bytes.begin() + 2, command));
    return command - bytes.begin() + 1;
}

void TerminalModel::control_sequence(char command, const std::string& parameters) {
    const int first = whole_value(parameters);
    // A count that is absent or 0 means one, but `erase` gets `first` as it is, since its modes 0
    // and 1 differ.
    const int count = std::max(first, 1);
    const int second = contains(parameters, ';') ? whole_value(parameters.substr(parameters.find(';') + 1)) : 0;
    const int last_row = static_cast<int>(rows_.size()) - 1;
    switch (command) {
        case 'A': y_ -= count; break;
        case 'B': y_ += count; break;
        case 'C': x_ += count; break;
        case 'D': x_ = std::min(x_, columns_ - 1) - count; break;
        case 'G': x_ = count - 1; break;
        case 'd': y_ = count - 1; break;
        case 'H':
            y_ = count - 1;
            x_ = second - 1;
            break;
        case 'r':
            top_ = std::min(count - 1, last_row);
            bottom_ = second == 0 ? last_row : std::clamp(second - 1, top_, last_row);
            break;
        case 'S': scroll(top_, count); break;
        case 'T': scroll(top_, -count); break;
        case 'M': scroll(y_, count); break;
        case 'L': scroll(y_, -count); break;
        case 'b':
            for (int i = 0; i < count; ++i) put(last_);
            // Returns before the clamp below, which would pull `x_` back from `columns_` and lose
            // the wrap still due.
            return;
        default: erase(command, count, first); return;
    }
    y_ = std::clamp(y_, 0, last_row);
    x_ = std::clamp(x_, 0, columns_ - 1);
}

void TerminalModel::erase(char command, int count, int mode) {
    std::string& line = rows_[y_];
    const int x = std::min(x_, columns_ - 1);
    if (command == 'X') line.replace(x, count, blanks(count));
    if (command == 'P') line.erase(x, count);
    if (command == '@') line.insert(x, blanks(count));
    if ((command == 'K' || command == 'J') && mode == 0) line.erase(x);
    if (command == 'K' && mode == 1) line.replace(0, x + 1, blanks(x + 1));
    // Brings the row back to its width after any of the edits: 20 cells blanked from column 70 of
    // 80 make 90 characters, which are cut to 80.
    line.resize(columns_, ' ');
    if (command == 'J') std::fill(rows_.begin() + (mode == 0 ? y_ + 1 : 0), rows_.end(), blanks(columns_));
}

void TerminalModel::put(char byte) {
    // The wrap waits for the next character, so filling the bottom right cell does not scroll the
    // screen.
    if (x_ == columns_) {
        x_ = 0;
        line_feed();
    }
    rows_[y_][x_++] = last_ = byte;
}

void TerminalModel::line_feed() {
    if (y_ == bottom_) {
        scroll(top_, 1);
    } else {
        y_ = std::min(y_ + 1, static_cast<int>(rows_.size()) - 1);
    }
}

// Up for a positive count of lines, down for a negative one.
void TerminalModel::scroll(int from_row, int lines) {
    // Taking out one row and putting a blank one in at the other end leaves the rows outside the
    // region in place. A start below the region does nothing.
    for (int i = 0; i < std::abs(lines) && from_row <= bottom_; ++i) {
        rows_.erase(rows_.begin() + (lines > 0 ? from_row : bottom_));
        rows_.insert(rows_.begin() + (lines > 0 ? bottom_ : from_row), blanks(columns_));
    }
}

std::string TerminalModel::row(int row) const {
    return to_utf8(rows_.at(row - 1));
}

std::string TerminalModel::text() const {
    std::string all = "\n";
    for (const std::string& line : rows_) all += "|" + to_utf8(line) + "|\n";
    return all;
}

}  // namespace jc::test
