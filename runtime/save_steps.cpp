#include "runtime/save_steps.h"

#include <algorithm>
#include <cctype>

#include "runtime/error.h"

namespace jc {
namespace {

std::string listed(const std::vector<std::string>& things) {
    std::string list;
    for (std::size_t i = 0; i < things.size(); ++i) {
        if (i > 0) list += i + 1 == things.size() ? " and " : ", ";
        list += things[i];
    }
    return list;
}

// The sentences that finish_save adds when `writes[failed]` fails.
std::string aftermath_of(std::string_view saved, const std::vector<LaterWrite>& writes, std::size_t failed,
                         std::string_view advice) {
    const auto begun = [&](const std::string& stores) {
        return std::any_of(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(failed),
                           [&](const LaterWrite& done) { return done.due && done.stores == stores; });
    };
    std::vector<std::string> missing;
    for (std::size_t i = failed; i < writes.size(); ++i) {
        const std::string& stores = writes[i].stores;
        const bool counted = std::ranges::any_of(
            missing, [&](const std::string& thing) { return thing == stores || thing == "part of " + stores; });
        if (!writes[i].due || counted) continue;
        missing.push_back(begun(stores) ? "part of " + stores : stores);
    }
    std::string sentence = listed(missing);
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    sentence += missing.size() == 1 ? " was not written." : " were not written.";
    return std::string(saved) + "  " + sentence + "  " + std::string(advice);
}

}  // namespace

void finish_save(std::string_view saved, const std::vector<LaterWrite>& writes, std::string_view advice) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!writes[i].due) continue;
        try {
            writes[i].write();
        } catch (Error& error) {
            error.tell_aftermath(aftermath_of(saved, writes, i, advice));
            throw;
        }
    }
}

}  // namespace jc
