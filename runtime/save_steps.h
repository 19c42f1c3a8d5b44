// A save that takes several writes, one file after another. Nothing binds them: once the first is stored, an error in
// a later one leaves the record saved without the rest, and the operator must not take the error for "nothing was
// saved" and type the record a second time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

// A write that follows the first of a save, named for the operator by what it stores ("its log entry").
struct LaterWrite {
    std::string stores;
    std::function<void()> write;
    bool due = true;  // false when this save has nothing to write there
};

// A record typed again after its first write went through is stored twice.
constexpr std::string_view do_not_enter_again = "Do not enter it again.";

// Runs the writes that follow the first of a save, which is stored, as `saved` says ("The charge was saved.").
// An error among them goes on, after its own sentence, with `saved`, what is now missing and `advice`. Writes that
// store the same thing are one to the operator: when the second of them fails, part of it is missing.
void finish_save(std::string_view saved, const std::vector<LaterWrite>& writes,
                 std::string_view advice = do_not_enter_again);

}  // namespace jc
