// The 80 x 25 text screen. Rows and columns count from 1. Printing never wraps or scrolls: what falls outside
// is dropped.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/colors.h"

namespace jc {

constexpr int screen_rows = 25;
constexpr int screen_columns = 80;

struct Cell {
    char byte = ' ';
    Colors colors;
    // What a clear leaves, and the header's rule, are the backdrop. A terminal of 24 rows leaves the rule's row out
    // and shows on the title row what is painted over it: a program's mark, or the top of a window.
    bool backdrop = true;

    bool operator==(const Cell&) const = default;
};

using ScreenRow = std::array<Cell, screen_columns>;
using ScreenImage = std::array<ScreenRow, screen_rows>;

enum class CursorShape { hidden, line, block };

struct Cursor {
    int row = 1;
    int column = 1;
    CursorShape shape = CursorShape::hidden;
};

class Screen {
public:
    // The colours of what is printed next.
    void color(Colors colors) { colors_ = colors; }
    Colors colors() const { return colors_; }

    void locate(int row, int column);
    void cursor_shape(CursorShape shape) { cursor_.shape = shape; }
    const Cursor& cursor() const { return cursor_; }

    // Printing leaves the cursor after the text.
    void print(std::string_view text);
    void print_at(int row, int column, std::string_view text);
    // Prints as print_at does, cells that are part of the header's rule.
    void print_rule(int row, int column, std::string_view text);
    // Prints `text` centred on `row`.
    void show_message_row(int row, std::string_view text);
    // Prints blanks from one column to another, both included.
    void blank(int row, int from_column = 1, int to_column = screen_columns);
    void clear();

    const ScreenImage& save_screen() const { return cells_; }
    void restore_screen(const ScreenImage& image) { cells_ = image; }
    const ScreenRow& save_screen_row(int row) const { return cells_.at(row - 1); }
    void restore_screen_row(int row, const ScreenRow& cells) { cells_.at(row - 1) = cells; }
    std::string row_text(int row) const;

private:
    void put(std::string_view text, bool backdrop);

    ScreenImage cells_;
    Cursor cursor_;
    Colors colors_;
};

// Puts the screen, its cursor and its colours back when a window's scope ends.
class KeptScreen {
public:
    explicit KeptScreen(Screen& screen) : screen_(screen), kept_(screen) {}
    ~KeptScreen() { screen_ = kept_; }
    KeptScreen(const KeptScreen&) = delete;
    KeptScreen& operator=(const KeptScreen&) = delete;

private:
    Screen& screen_;
    Screen kept_;
};

}  // namespace jc
