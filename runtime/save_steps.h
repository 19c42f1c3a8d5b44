// A save that takes several writes, one file after another. Nothing binds them: once the first is stored, an error in
// a later one leaves the record saved without the rest, and the operator must not take the error for "nothing was
// saved" and type the record a second time.
//
// A write whose error is marked stored (the disk failed only after the write went through) counts as done: the
// window then says what is stored up to and including it, and what is missing after it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "runtime/file_call_block.h"

namespace jc {

// A write that follows the first of a save, named for the operator by what it stores ("its log entry").
struct LaterWrite {
    std::string stores;
    std::function<void()> write;
    bool due = true;  // false when this save has nothing to write there
};

// "a, b and c", as the window names several things.
std::string listed(const std::vector<std::string>& things);

// A record typed again after its first write went through is stored twice.
constexpr std::string_view do_not_enter_again = "Do not enter it again.";

// Runs the writes that follow the first of a save, which is stored, as `saved` says ("The charge was saved.").
// An error among them goes on, after its own sentence, with `saved`, what is now missing and `advice`; when nothing
// is missing after all, with what was written too, and that it is not to be entered again. Writes that store the
// same thing are one to the operator: when the second of them fails, part of it is missing.
void finish_save(std::string_view saved, const std::vector<LaterWrite>& writes,
                 std::string_view advice = do_not_enter_again);

// For a save whose first write is made apart from the rest: when `error` of that write is marked stored, it goes on
// with `saved` and names `writes` as missing.
void tell_if_first_stored(Error& error, std::string_view saved, const std::vector<LaterWrite>& writes,
                          std::string_view advice = do_not_enter_again);

// A whole save: `first` writes the record itself and answers as the file did; when that stored it, the writes that
// `later` then gives follow it as in finish_save. An error of `first` that is marked stored names them all as
// missing; any other error of it stored nothing and says no more than itself. `later` is called only in those two
// cases, so that a save may note in it that its later writes are under way.
FileStatus save_in_steps(std::string_view saved, const std::function<FileStatus()>& first,
                         const std::function<std::vector<LaterWrite>()>& later,
                         std::string_view advice = do_not_enter_again);

}  // namespace jc
