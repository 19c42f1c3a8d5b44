/*
 * Hands out keys from a queue of keys typed ahead and, when that is empty, from the platform. The
 * waiting calls all end in `next_key`, which shows the screen first. `flush_keyboard` and
 * `take_typed_esc` do not wait: they drain the platform into the queue and work on it there, so
 * the keys left over keep their order for the next wait.
 */
#include "runtime/console.h"

#include <algorithm>

namespace jc {

std::optional<Key> Console::next_key(std::optional<std::chrono::milliseconds> limit) {
    show();
    // The limit counts only when the queue is empty; a key typed ahead is returned at once.
    if (typed_ahead_.empty()) return platform_.read_key(limit);
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
}

Key Console::wait_any_key() {
    for (;;) {
        if (const auto key = next_key(std::nullopt)) return *key;
    }
}

std::optional<Key> Console::wait_key_for(std::chrono::milliseconds limit) {
    return next_key(limit);
}

Key Console::wait_enter_or_esc() {
    for (;;) {
        const Key key = wait_any_key();
        if (key == keys::enter || key == keys::esc) return key;
        beep();
    }
}

void Console::collect_typed_keys() {
    while (const auto key = platform_.read_key(std::chrono::milliseconds(0))) typed_ahead_.push_back(*key);
}

void Console::flush_keyboard() {
    // Keys still held by the platform have to join the queue first, or they would survive the
    // clearing.
    collect_typed_keys();
    typed_ahead_.clear();
}

bool Console::take_typed_esc() {
    collect_typed_keys();
    const auto esc = std::find(typed_ahead_.begin(), typed_ahead_.end(), keys::esc);
    if (esc == typed_ahead_.end()) return false;
    // One Esc is taken per call; a second one stays in the queue.
    typed_ahead_.erase(esc);
    return true;
}

std::string Console::read_line(Echo echo) {
    const Cursor start = cursor();
    std::string line;
    cursor_shape(CursorShape::line);
    for (Key key = wait_any_key(); key != keys::enter; key = wait_any_key()) {
        // The column of the last character shown, worked out before the key changes `line`, so
        // that blanking also covers what Esc or Backspace removes. From column 10 with "abc" it is
        // 12.
        const int shown_to = start.column + static_cast<int>(line.size()) - 1;
        if (key == keys::esc) {
            line.clear();
        } else if (key == keys::backspace && !line.empty()) {
            line.pop_back();
        } else if (key.printable() && shown_to + 1 < screen_columns) {
            line += key.letter();
        } else {
            beep();
        }
        if (echo == Echo::shown) {
            blank(start.row, start.column, shown_to);
            print_at(start.row, start.column, line);
        }
    }
    cursor_shape(CursorShape::hidden);
    return line;
}

}  // namespace jc
