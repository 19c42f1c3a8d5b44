/*
 * Runs the edit of one field as a loop: paint, wait for a key, then end the edit, change the text
 * or beep. `ending_key` sees each key first, and what it leaves goes to `type` if printable and to
 * `edit` if not. The text keeps its width through every change, padded with blanks, and the cursor
 * runs from 0 to that width, one past the last character. `touched_` records whether the offered
 * value is still to be replaced.
 */
#include "runtime/entry/field_editor.h"

#include <algorithm>
#include <utility>

#include "runtime/text.h"

namespace jc {
namespace {

constexpr std::pair<Key, ExitState> leaving_keys[] = {
    {keys::enter, ExitState::forward},   {keys::tab, ExitState::forward},   {keys::up, ExitState::up},
    {keys::shift_tab, ExitState::up},    {keys::f9, ExitState::complete},   {keys::page_down, ExitState::page_down},
    {keys::page_up, ExitState::page_up}, {keys::down, ExitState::skip_row},
};

}  // namespace

// `text_` takes its width from `box_`, so `box_` must stay declared ahead of it in the class.
FieldEditor::FieldEditor(Console& console, EditBox box, std::string_view offered)
    : console_(console), box_(std::move(box)), text_(padded(offered, box_.length)) {}

EditOutcome FieldEditor::edit_field() {
    for (;;) {
        paint();
        console_.cursor_shape(inserting_ ? CursorShape::block : CursorShape::line);
        const Key key = console_.wait_any_key();
        console_.cursor_shape(CursorShape::hidden);

        // Comes before typing, so a "-" in a date or a terminator that is printable never lands in
        // the text.
        if (const auto outcome = ending_key(key)) return *outcome;
        if (!(key.printable() ? type(key.letter()) : edit(key))) {
            console_.beep();
            continue;
        }
        // Cursor keys count too: after Right, an "x" changes "abc" to "axc" instead of replacing
        // it. A refused key does not count.
        touched_ = true;
        // Painted once more, because the loop that would show the answer is being left.
        if (box_.confirm && key.printable()) {
            paint();
            return {};
        }
    }
}

std::optional<EditOutcome> FieldEditor::ending_key(Key key) const {
    if (key == keys::esc) return EditOutcome{EntryResult::escaped};
    if (key == keys::f10) return EditOutcome{EntryResult::previous_wanted};
    for (const auto& [leaving, exit_state] : leaving_keys) {
        if (key == leaving) return EditOutcome{EntryResult::normal, exit_state};
    }
    // Left ends the edit only at the first character; elsewhere it falls through to `edit`.
    if (key == keys::left && cursor_ == 0) return EditOutcome{EntryResult::normal, ExitState::left};
    if (is_date_part(box_.type) && (key.letter() == '-' || key.letter() == '/')) return EditOutcome{};

    // In a text field the help key asks for help only as the first key; after that it is typed
    // like any character.
    const bool asks_help = key == keys::help && (box_.type != FieldType::text || !touched_);
    if (asks_help || std::count(box_.terminators.begin(), box_.terminators.end(), key) > 0) {
        return EditOutcome{EntryResult::terminator, ExitState::forward, key};
    }
    return std::nullopt;
}

bool FieldEditor::type(char c) {
    // A field with `confirm` starts afresh even after cursor keys, so its value is the one
    // character typed.
    if (!touched_ || box_.confirm) {
        text_ = blanks(text_.size());
        cursor_ = 0;
    }
    if (cursor_ == text_.size()) return false;
    if (inserting_) {
        // Inserting pushes the last character out, so that must be a blank. In five places "abc"
        // takes two more characters and refuses the third.
        if (text_.back() != ' ') return false;
        text_.pop_back();
        text_.insert(cursor_, " ");
    }
    text_[cursor_++] = box_.upper_case ? upper(c) : c;
    return true;
}

bool FieldEditor::edit(Key key) {
    if (key == keys::left) {
        // Cannot pass below 0, since `ending_key` has already taken Left at the first character.
        --cursor_;
    } else if (key == keys::right && cursor_ < text_.size()) {
        ++cursor_;
    } else if (key == keys::home) {
        cursor_ = 0;
    } else if (key == keys::end) {
        cursor_ = trim_right(text_).size();
    } else if (key == keys::backspace && cursor_ > 0) {
        // The blank added at the end makes up for the character removed and keeps the width.
        text_.erase(--cursor_, 1).push_back(' ');
    } else if (key == keys::del && cursor_ < text_.size()) {
        text_.erase(cursor_, 1).push_back(' ');
    } else if (key == keys::ins) {
        inserting_ = !inserting_;
    } else {
        return false;
    }
    return true;
}

void FieldEditor::paint() {
    console_.color(box_.colors);
    console_.print_at(box_.row, box_.column, box_.hidden ? blanks(text_.size()) : text_);
    console_.locate(box_.row, box_.column + static_cast<int>(cursor_));
}

std::string FieldEditor::value() const {
    return std::string(trim_right(text_));
}

std::string FieldEditor::value_to_cursor() const {
    // With "ab" and one blank typed the cursor is at 3, which gives "ab "; with the cursor inside
    // the text the whole value is returned.
    return text_.substr(0, std::max(cursor_, trim_right(text_).size()));
}

}  // namespace jc
