// What a search needs from the run time: its criteria, and the operation of each step.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "runtime/console.h"
#include "runtime/entry/field_spec.h"
#include "runtime/file_call_block.h"

namespace jc {

enum class SearchDirection {
    current_or_next = 1,
    forward = 2,
    backward = 3,
    current_or_previous = 4,
    from_key = 5,
};

// One criterion a field, in capitals and without trailing blanks; empty for a blank field and for the clock fields.
std::vector<std::string> build_search_key(const FieldTable& fields);

// One run of steps through a file.
class SearchSteps {
public:
    explicit SearchSteps(Console& console);

    // The operation of the next step, leaving `direction` as plain forward or backward; nothing after an Esc.
    std::optional<KeyedFileOp> search_step(SearchDirection& direction);

private:
    Console& console_;
    std::chrono::milliseconds next_look_;
};

}  // namespace jc
