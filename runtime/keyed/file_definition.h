// The shape of a keyed file, and the 256-byte CreateSpec in which a program asks for one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

struct KeySegment {
    int start;  // counted from 1
    int length;
};

using KeyDefinition = std::vector<KeySegment>;

struct FileDefinition {
    int record_length = 0;
    bool duplicates = false;  // otherwise key 0 is unique
    std::vector<KeyDefinition> keys;

    // Both raise error 244 for a definition without a key, with a segment outside the record, or too long to fit.
    std::string to_create_spec() const;
    static FileDefinition from_create_spec(std::string_view create_spec);

    // A key number that the file lacks means key 0.
    int usable_key(int key_number) const;

    // Appends the segments of a usable key of `record` to `out`.
    void append_key(int key_number, std::string_view record, std::string& out) const;
    std::string key_of(int key_number, std::string_view record) const;
};

}  // namespace jc
