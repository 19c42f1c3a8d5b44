/*
 * Checks the program name before the settings are encoded and handed to the platform, so a bad
 * name throws while the current program can still report it.
 */
#include "runtime/platform.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/text.h"

namespace jc {

void chain(Platform& platform, const std::string& program, const SharedCommon& common) {
    const auto usable = [](char c) { return is_digit(c) || (c >= 'A' && c <= 'Z'); };
    if (program.empty() || program.size() > 8 || !std::all_of(program.begin(), program.end(), usable)) {
        throw Error(ErrorNumber::chain_failed, "\"" + program + "\" is not the name of a program.");
    }
    platform.start_in_place(program, common.encode());
}

}  // namespace jc
