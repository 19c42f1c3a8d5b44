/*
 * Printing goes through one routine that writes cells at the cursor in the current colours, moves
 * the cursor along and clips at the edges; the other print calls only choose position and text.
 */
#include "runtime/screen.h"

#include <algorithm>

namespace jc {

void Screen::locate(int row, int column) {
    cursor_.row = row;
    cursor_.column = column;
}

void Screen::put(std::string_view text, bool backdrop) {
    if (cursor_.row < 1 || cursor_.row > screen_rows) return;
    for (const char byte : text) {
        // The cursor stops at column 81 at most when printing runs off the right edge.
        if (cursor_.column > screen_columns) return;
        // Columns left of the screen are counted but not stored: text begun at column -1 shows
        // from its third byte.
        if (cursor_.column >= 1) cells_[cursor_.row - 1][cursor_.column - 1] = {byte, colors_, backdrop};
        ++cursor_.column;
    }
}

void Screen::print(std::string_view text) {
    put(text, false);
}

void Screen::print_at(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}

void Screen::print_rule(int row, int column, std::string_view text) {
    locate(row, column);
    put(text, true);
}

void Screen::show_message_row(int row, std::string_view text) {
    // Ten characters start at column (80 - 10) / 2 + 1 = 36. Text wider than the screen starts at
    // column 1 and loses its end.
    print_at(row, std::max(0, screen_columns - static_cast<int>(text.size())) / 2 + 1, text);
}

void Screen::blank(int row, int from_column, int to_column) {
    // A range that ends before it starts prints nothing, though the cursor still moves.
    print_at(row, from_column, std::string(std::max(0, to_column - from_column + 1), ' '));
}

void Screen::clear() {
    for (ScreenRow& row : cells_) row.fill({' ', colors_, true});
    locate(1, 1);
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (const Cell& cell : save_screen_row(row)) text += cell.byte;
    return text;
}

}  // namespace jc
