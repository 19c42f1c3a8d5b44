// The window that lists a look-up file's codes with their names, a page at a time. Typing jumps, Enter chooses and
// Esc closes. It disturbs neither the file's buffer nor its current record.
#pragma once

#include <optional>
#include <string>

#include "runtime/console.h"
#include "runtime/keyed/record_store.h"

namespace jc {

struct CodeList {
    RecordStore& store;  // listed along key 0
    KeySegment name;     // where a record has its name
    std::string prefix;  // only keys that begin with this, which is not shown as part of the code
    std::string low;     // bounds of the code; blank for none
    std::string high;
};

// The code chosen, if any.
std::optional<std::string> code_list_window(Console& console, Colors colors, const CodeList& list);

}  // namespace jc
