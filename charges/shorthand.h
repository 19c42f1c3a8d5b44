// Shorthand codes in descriptions, and the ways their expansion is shown. Records keep the text as typed.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "charges/periods.h"
#include "shell/shell.h"

namespace jc {

struct Expansion {
    std::vector<std::string> lines;
    bool overflowed = false;  // the last line holds all that did not fit
    bool replaced = false;    // some code had a translation
};

// Breaks at blanks, so such a line has at most `wrap_width` - 1 characters; a longer word is split with a hyphen.
Expansion wrap_text(std::string_view text, std::size_t wrap_lines, std::size_t wrap_width);

class Shorthand : ShellUser {
public:
    explicit Shorthand(Shell& shell) : ShellUser(shell) {}

    // Once, when JCSHAND is open.
    void load_shorthand_delimiter() { shorthand_delimiter_ = files_.load_shorthand_delimiter(); }
    // Empty while JCSHAND has no record.
    const std::string& delimiter() const { return shorthand_delimiter_; }
    bool has_code(std::string_view text) const;

    // A code without a record stays, in capitals. Without a delimiter there are no lines at all.
    Expansion expand_shorthand(std::string_view expand_source, std::size_t wrap_lines, std::size_t wrap_width);

    // Shows a cancel reason's translation from `place` to the end of the row, or nothing when it has none.
    void charge_reason_text(Place place, std::string_view reason);

    // Three rows of 50 characters from `place`, with a "+" after the last when there is more.
    void show_preview_lines(Place place, const Expansion& expansion);

    // The labelled preview on rows 20 to 22, for a description that expands to something else than itself.
    void abentry_description_preview(std::string_view description);
    void clear_description_preview();

private:
    std::string shorthand_delimiter_;
};

// The framed window that shows an expanded description over the lower form while the next field is entered.
class DescriptionWindow : ShellUser {
public:
    static constexpr std::size_t line_count = 6;
    static constexpr std::size_t line_width = 50;

    explicit DescriptionWindow(Shell& shell) : ShellUser(shell) {}

    // The first line lies on the row of `covered_field`.
    void open(int covered_field, const std::vector<std::string>& lines);
    // An empty window, for a program that lays the lines out itself.
    void open(const Frame& frame);
    // Puts back the rows that it covered; false when it was not open. The caller then paints their fields again.
    bool close();
    // For a new record or a new change, whose screen has nothing to do with the one kept.
    void forget() { covered_rows_.clear(); }

private:
    std::map<int, ScreenRow> covered_rows_;  // empty while the window is closed
};

}  // namespace jc
