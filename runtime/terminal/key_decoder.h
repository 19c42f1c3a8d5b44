// Turns the bytes a terminal sends into keys. It knows the sequences of xterm, tmux, screen, rxvt and the Linux
// console all at once, so a wrong TERM loses no key; and a sequence it does not know is swallowed whole, never
// taken for Esc, which would drop the record being entered.
#pragma once

#include <functional>
#include <optional>

#include "runtime/key.h"

namespace jc {

class KeyDecoder {
public:
    // Yields the next byte if one follows promptly.
    using ByteSource = std::function<std::optional<char>()>;

    explicit KeyDecoder(ByteSource source) : source_(std::move(source)) {}

    // The key that begins with `first`.
    Key decode(char first);
    // A byte read after an Esc that turned out to begin the next key.
    std::optional<char> take_left_over();

private:
    Key after_escape();
    Key control_sequence();
    Key character(char first);

    ByteSource source_;
    std::optional<char> left_over_;
};

}  // namespace jc
