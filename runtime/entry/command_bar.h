// The bar of commands on row 24, one of them highlighted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/key.h"
#include "runtime/screen.h"

namespace jc {

class CommandBar {
public:
    explicit CommandBar(Screen& screen) : screen_(screen) {}

    // Shows `line`, in which each command stands between braces. A `command_index` that names none becomes 1.
    void parse_command_line(std::string_view line, Colors colors);

    // Moves the highlight for Tab, Space, Backspace and the arrows to either side; false for any other key.
    bool move_command_bar(Key key);

    // The first letter of each command, in capitals.
    const std::string& command_letters() const { return command_letters_; }

    int command_index = 0;  // the highlighted command, from 1

private:
    struct Command {
        std::size_t start;
        std::size_t length;
    };

    void paint();

    Screen& screen_;
    Colors colors_;
    std::string text_;
    std::vector<Command> commands_;
    std::string command_letters_;
};

}  // namespace jc
