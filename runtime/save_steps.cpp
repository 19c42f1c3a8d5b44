/*
 * Runs the later writes of a save in order and, when one fails, adds to its error what is stored
 * and what is not. The first write decides whether any later one runs. The wording comes from the
 * position in the list where storing stopped, so the order of `writes` must be the order in which
 * they are made.
 */
#include "runtime/save_steps.h"

#include <algorithm>
#include <cctype>

namespace jc {
namespace {

// `things` must not be empty, as its first character is made a capital.
std::string sentence_of(const std::vector<std::string>& things, std::string_view one, std::string_view several) {
    std::string sentence = listed(things);
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    return sentence.append(things.size() == 1 ? one : several);
}

bool has(const std::vector<std::string>& things, const std::string& thing) {
    return std::ranges::find(things, thing) != things.end();
}

// The sentences that finish_save adds when every write from `writes[missing_from]` on is not stored.
std::string aftermath_of(std::string_view saved, const std::vector<LaterWrite>& writes, std::size_t missing_from,
                         std::string_view advice) {
    std::vector<std::string> written;
    for (std::size_t i = 0; i < missing_from; ++i) {
        if (writes[i].due && !has(written, writes[i].stores)) written.push_back(writes[i].stores);
    }
    std::vector<std::string> missing;
    for (std::size_t i = missing_from; i < writes.size(); ++i) {
        const std::string& stores = writes[i].stores;
        // Each thing is named once. With writes for A, B and A again, a failure at the third finds
        // A among the written, so "part of A" is missing.
        if (!writes[i].due || has(missing, stores) || has(missing, "part of " + stores)) continue;
        missing.push_back(has(written, stores) ? "part of " + stores : stores);
    }
    std::string words(saved);
    if (!missing.empty()) {
        words += "  " + sentence_of(missing, " was not written.", " were not written.");
    } else {
        if (!written.empty()) words += "  " + sentence_of(written, " was written too.", " were written too.");
        // Nothing is left to enter again, whatever the save would have asked for what was missing.
        if (!advice.empty()) advice = do_not_enter_again;
    }
    if (!advice.empty()) words.append("  ").append(advice);
    return words;
}

}  // namespace

void finish_save(std::string_view saved, const std::vector<LaterWrite>& writes, std::string_view advice) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!writes[i].due) continue;
        try {
            writes[i].write();
        } catch (Error& error) {
            // A stored error counts its own write as done, so the missing ones start at i + 1;
            // otherwise they start at i.
            error.tell_aftermath(aftermath_of(saved, writes, error.stored() ? i + 1 : i, advice));
            // Rethrows the caught object itself, with the aftermath just added.
            throw;
        }
    }
}

std::string listed(const std::vector<std::string>& things) {
    std::string list;
    for (std::size_t i = 0; i < things.size(); ++i) {
        // Three things take ", " before the second and " and " before the third; two take just "
        // and ".
        if (i > 0) list += i + 1 == things.size() ? " and " : ", ";
        list += things[i];
    }
    return list;
}

void tell_if_first_stored(Error& error, std::string_view saved, const std::vector<LaterWrite>& writes,
                          std::string_view advice) {
    // Starting from 0 names all due writes as missing, since none of them has run.
    if (error.stored()) error.tell_aftermath(aftermath_of(saved, writes, 0, advice));
}

FileStatus save_in_steps(std::string_view saved, const std::function<FileStatus()>& first,
                         const std::function<std::vector<LaterWrite>()>& later, std::string_view advice) {
    FileStatus status = FileStatus::ok;
    try {
        status = first();
    } catch (Error& error) {
        // `later` is asked only when its writes are due or named: a save may note there that it has made them.
        if (error.stored()) tell_if_first_stored(error, saved, later(), advice);
        throw;
    }
    // Any other status means that the record was not stored, so `later` is not even asked.
    if (status == FileStatus::ok) finish_save(saved, later(), advice);
    return status;
}

}  // namespace jc
