// A program's help texts, and the hint line and the window that show them.
//
// A help file is UTF-8 text. A line "[general]" begins the topic about the program, and a line such as "[5]" or
// "[5 15 25]" the topic of those fields. A field topic's first line is its hint on the bottom row.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/entry/field_spec.h"

namespace jc {

class HelpFile {
public:
    static constexpr int general_topic = 0;

    // One without topics stands for a missing file.
    HelpFile() = default;
    explicit HelpFile(std::string_view content);

    // Empty when there is no such topic.
    std::vector<std::string> topic(int number) const;

private:
    std::map<int, std::vector<std::string>> topics_;
};

// Shows the first line of the field's topic on row 25, in the current colours.
void field_hint(Screen& screen, const HelpFile& help, int field_no);

// Shows the topic and, even without a help file, what the field accepts.
void field_help_window(Console& console, Colors colors, const HelpFile& help, int help_topic, const FieldSpec& field,
                       int edit_length);
void general_help_window(Console& console, Colors colors, const HelpFile& help, std::string_view program_name);

}  // namespace jc
