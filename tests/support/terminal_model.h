// What a person would see on a terminal that was sent some bytes: the part of xterm that curses uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jc::test {

class TerminalModel {
public:
    TerminalModel(int rows, int columns);

    void feed(std::string_view bytes);

    // As UTF-8; rows count from 1.
    std::string row(int row) const;
    std::string text() const;

private:
    // Each returns how many bytes it used; 0 when the rest has not arrived yet.
    std::size_t take(std::string_view bytes);
    std::size_t take_escape(std::string_view bytes);
    void control_sequence(char command, const std::string& parameters);
    void erase(char command, int count, int mode);
    void put(char byte);
    void line_feed();
    void scroll(int from_row, int lines);

    int columns_;
    std::vector<std::string> rows_;  // code page 437
    int y_ = 0;
    int x_ = 0;
    int top_ = 0;
    int bottom_;
    char last_ = ' ';
    std::string pending_;
};

}  // namespace jc::test
