// The screen together with the keyboard and the bell. The terminal catches up with the screen before each wait for
// a key, so code that prints a message ahead of long work calls `show` itself.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "runtime/platform.h"
#include "runtime/screen.h"

namespace jc {

class Console : public Screen {
public:
    explicit Console(Platform& platform) : platform_(platform) {}

    void show() { platform_.show(*this); }
    // Also stands for every tone: a terminal has only the one sound.
    void beep() { platform_.bell(); }

    Key wait_any_key();
    std::optional<Key> wait_key_for(std::chrono::milliseconds limit);
    // Any other key beeps.
    Key wait_enter_or_esc();
    // Throws away the keys typed ahead.
    void flush_keyboard();
    // Takes an Esc from among the keys typed ahead, leaving the others waiting.
    bool take_typed_esc();

    enum class Echo { shown, hidden };
    // Reads a line at the cursor, up to Enter. Backspace corrects and Esc starts over.
    std::string read_line(Echo echo);

    std::chrono::milliseconds timer() { return platform_.timer(); }

private:
    std::optional<Key> next_key(std::optional<std::chrono::milliseconds> limit);
    void collect_typed_keys();

    Platform& platform_;
    std::deque<Key> typed_ahead_;
};

}  // namespace jc
