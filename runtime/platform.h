// Everything outside the data files that a program touches: the terminal, the clock and chaining.
// There are two: the real one in terminal/, and the scripted one of the tests.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/key.h"
#include "runtime/screen.h"
#include "runtime/shared_common.h"

namespace jc {

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// There is no operator any more. Not an Error: no window could be shown, so it unwinds the whole program.
class TerminalLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual void show(const Screen& screen) = 0;
    virtual void bell() = 0;
    // Waits for a key, for ever when there is no `limit`.
    virtual std::optional<Key> read_key(std::optional<std::chrono::milliseconds> limit) = 0;

    virtual DateTime now() = 0;
    // Time since some fixed moment; never jumps.
    virtual std::chrono::milliseconds timer() = 0;

    // What the program before this one handed over, as SharedCommon::encode made it; nothing when started by hand.
    virtual std::optional<std::string> handed_over() = 0;
    // Starts `program` in place of this one, or throws. If it returns, this program is over all the same.
    virtual void start_in_place(const std::string& program, const std::string& encoded_common) = 0;
};

// Hands `common` over to `program`. A name that is not one to eight capitals or digits is a failed chain.
void chain(Platform& platform, const std::string& program, const SharedCommon& common);

// How a program ended. A `complaint` goes to standard error and makes the exit status non-zero.
struct Ending {
    std::string complaint;
};

}  // namespace jc
