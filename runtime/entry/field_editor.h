// Editing one value in its place on the screen. The first character typed replaces the value offered; the cursor
// keys edit it instead. A full field beeps and never moves on by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/entry/field_spec.h"

namespace jc {

// How an edit ended.
enum class EntryResult {
    keep_edit_length = -9,  // set by a program ahead of the edit, to keep the `edit_length` it chose
    normal = 0,
    escaped = 1,
    previous_wanted = 2,  // F10
    terminator = 100,
};

// Which way the field was left.
enum class ExitState {
    same_field = -1,
    forward = 0,
    up = 1,
    left = 2,
    complete = 3,  // F9
    page_down = 4,
    page_up = 5,
    skip_row = 6,
};

struct EditBox {
    int row;
    int column;
    int length;
    Colors colors;
    FieldType type = FieldType::text;
    bool upper_case = false;
    bool hidden = false;
    bool confirm = false;  // one typed character ends the edit
    std::vector<Key> terminators;
};

struct EditOutcome {
    EntryResult entry_result = EntryResult::normal;
    ExitState exit_state = ExitState::forward;
    Key terminator;  // with EntryResult::terminator: one of the box's, or the help key
};

// Keeps its text and cursor between calls, so that an edit goes on where a window interrupted it.
class FieldEditor {
public:
    FieldEditor(Console& console, EditBox box, std::string_view offered);

    EditOutcome edit_field();

    // The value without trailing blanks.
    std::string value() const;
    // The value with the blanks typed after it, for something to be appended.
    std::string value_to_cursor() const;

private:
    std::optional<EditOutcome> ending_key(Key key) const;
    bool type(char c);
    bool edit(Key key);
    void paint();

    Console& console_;
    EditBox box_;
    std::string text_;
    std::size_t cursor_ = 0;
    bool touched_ = false;
    bool inserting_ = false;
};

}  // namespace jc
