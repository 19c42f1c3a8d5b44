#include "tests/support/save_trials.h"

#include "runtime/text.h"

namespace jc::test {

std::string window_words(const Operator& op) {
    const std::string side = "\u2551";
    std::string words;
    for (int row = 1; row <= 25; ++row) {
        const std::string text = op.row(row);
        const std::size_t left = text.find(side);
        const std::size_t right = text.rfind(side);
        if (left == std::string::npos || left == right) continue;
        const std::string inside(trim(text.substr(left + side.size(), right - left - side.size())));
        if (inside.empty()) continue;
        // A sentence that ends a line is two blanks from the next, as in the middle of one.
        if (!words.empty()) words += words.back() == '.' ? "  " : " ";
        words += inside;
    }
    return words;
}

}  // namespace jc::test
