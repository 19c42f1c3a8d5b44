// A colour pair in the text-screen numbering: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 white;
// 8 more is bright, and 16 more in the foreground blinks.
#pragma once

namespace jc {

struct Colors {
    int foreground = 7;
    int background = 0;

    Colors blinking() const { return {foreground | 16, background}; }
    Colors reversed() const { return {background & 7, foreground & 7}; }
    bool operator==(const Colors&) const = default;
};

}  // namespace jc
