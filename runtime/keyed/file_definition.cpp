/*
 * Translates a file's definition to and from the fixed-length create spec, and builds a record's
 * keys from it. Both directions run the same check of record length and segments, so a definition
 * that would point outside its record is refused. In the spec each key is a count byte followed by
 * three bytes a segment: a two-byte start and a one-byte length. Segment starts count from 1,
 * whereas the offsets below count from 0.
 */
#include "runtime/keyed/file_definition.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/shared_common.h"

namespace jc {
namespace {

// Offsets in a CreateSpec, from 0.
constexpr std::size_t key_length_at = 5;
constexpr std::size_t opening_mark_at = 49;
constexpr std::size_t record_length_at = 51;
constexpr std::size_t unique_flag_at = 53;
constexpr std::size_t keys_at = 54;
// The key list may fill offsets 54 to 248, 195 bytes; a key of two segments takes 1 + 2 * 3 = 7 of
// them.
constexpr std::size_t keys_end = 249;
constexpr std::size_t closing_mark_at = 253;

[[noreturn]] void unusable(const std::string& why) {
    throw Error(ErrorNumber::bad_dictionary_entry, "The file's dictionary entry is unusable: " + why + ".");
}

// Low byte first: 300 is 0x012C and becomes 0x2C, 0x01.
std::string word(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// The length of the longest key, after checking every segment.
int checked_key_length(const FileDefinition& definition) {
    if (definition.record_length > 0x7FFF) unusable("its records are too long");
    int longest = 0;
    for (const KeyDefinition& key : definition.keys) {
        int length = 0;
        for (const auto [start, width] : key) {
            // In a record of 128, a segment of 2 may start at 127 but not at 128, where it would
            // end at 129. The limit of 0xFF keeps the width within its single byte.
            if (start < 1 || width < 0 || width > 0xFF || start - 1 + width > definition.record_length) {
                unusable("a key segment lies outside the record");
            }
            length += width;
        }
        longest = std::max(longest, length);
    }
    // Keys whose segments are all of width 0 are refused here too, not just an empty list.
    if (longest == 0) unusable("it defines no key");
    return longest;
}

}  // namespace

std::string FileDefinition::to_create_spec() const {
    const int longest_key = checked_key_length(*this);
    std::string key_list;
    for (const KeyDefinition& key : keys) {
        key_list += static_cast<char>(key.size());
        for (const auto [start, length] : key) key_list += word(start) + static_cast<char>(length);
    }
    if (keys_at + key_list.size() > keys_end) unusable("its key list is too long");

    // Starting from zeros also ends the key list: the byte after the last key is a count of 0.
    std::string spec(SharedCommon::create_spec_length, '\0');
    // One more than the longest key: keys of 10 and 14 store 15. Reading a spec back works the
    // length out afresh and does not use this word.
    spec.replace(key_length_at, 2, word(longest_key + 1));
    spec.replace(opening_mark_at, 2, "\xB0\x01");
    spec.replace(record_length_at, 2, word(record_length));
    // The flag is the reverse of `duplicates`: 1 means that keys must be unique.
    spec[unique_flag_at] = duplicates ? 0 : 1;
    spec.replace(keys_at, key_list.size(), key_list);
    spec.replace(closing_mark_at, 2, "\x02\xFD");
    return spec;
}

FileDefinition FileDefinition::from_create_spec(std::string_view create_spec) {
    // Comes first because `byte_at` reads without a check of its own.
    if (create_spec.size() != SharedCommon::create_spec_length) unusable("it is cut short");
    const auto byte_at = [&](std::size_t at) -> int { return static_cast<unsigned char>(create_spec[at]); };
    const auto word_at = [&](std::size_t at) { return byte_at(at) | byte_at(at + 1) << 8; };

    FileDefinition definition{.record_length = word_at(record_length_at), .duplicates = byte_at(unique_flag_at) == 0};
    // A count of 0 ends the list. After a list that fills its room, `at` is 249, and any other
    // count there fails the check below.
    for (std::size_t at = keys_at; byte_at(at) > 0;) {
        const std::size_t segments = byte_at(at++);
        // Checked before the segments are read, so a wrong count cannot carry the loop past the
        // list.
        if (at + 3 * segments > keys_end) unusable("its key list is too long");
        KeyDefinition& key = definition.keys.emplace_back();
        for (; key.size() < segments; at += 3) key.push_back({word_at(at), byte_at(at + 2)});
    }
    checked_key_length(definition);
    return definition;
}

// A number outside the list falls back to key 0, the first; checked_key_length has made sure that
// a definition read from a spec has one.
int FileDefinition::usable_key(int key_number) const {
    return key_number >= 0 && key_number < std::ssize(keys) ? key_number : 0;
}

// Adds to what `out` already holds. `key_number` is used as an index unchecked, so it must be
// valid, as usable_key makes it.
void FileDefinition::append_key(int key_number, std::string_view record, std::string& out) const {
    // Neighbouring segments are copied as one run: a long search builds a key twice for every record.
    std::size_t run_start = 0;
    std::size_t run_length = 0;
    for (const auto [start, length] : keys[key_number]) {
        // Segments (5, 3) and (8, 2) make one run: the second starts at offset 7, which is 4 + 3,
        // so five characters are copied from offset 4. For a first segment that starts later than
        // 1, this only adds an empty run.
        if (static_cast<std::size_t>(start - 1) != run_start + run_length) {
            out += record.substr(run_start, run_length);
            run_start = start - 1;
            run_length = 0;
        }
        run_length += length;
    }
    // The loop copies a run only when the next one begins, so the last is still to be added.
    out += record.substr(run_start, run_length);
}

std::string FileDefinition::key_of(int key_number, std::string_view record) const {
    std::string key;
    append_key(key_number, record, key);
    return key;
}

}  // namespace jc
