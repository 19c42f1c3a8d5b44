/*
 * Plays keys to a small program that edits "abc" in a box of five characters, then looks at the
 * value, the outcome, the beeps or the screen. The program reads `box_` when it runs and leaves
 * its results in the fixture, so a test sets up the box first, starts the program and checks the
 * members after it has ended.
 */
#include "runtime/entry/field_editor.h"

#include "tests/support/operator.h"

namespace jc::test {
namespace {

class FieldEditing : public testing::Test {
protected:
    // A program that is nothing but one edit, of "abc" in `box_`.
    Operator start() {
        // Captures the fixture, because editor and console are gone by the time the results are
        // checked.
        return {site_, [this](Platform& platform) {
                    Console console(platform);
                    FieldEditor editor(console, box_, "abc");
                    outcome_ = editor.edit_field();
                    value_ = editor.value();
                    return Ending{};
                }};
    }

    TestSite site_;
    EditBox box_{.row = 5, .column = 10, .length = 5, .terminators = {keys::f4}};
    EditOutcome outcome_;
    std::string value_;
};

TEST_F(FieldEditing, TypingReplacesTheOfferedValueAndTheCursorKeysEditIt) {
    // Each refused key costs one beep. "1234567" fills five places and loses two keys. After
    // "12345" the cursor is past the end, so Del and Right beep and Backspace removes the 5.
    // Backspace, F1 and Ctrl-D beep at the start without touching the value, so "x" still replaces
    // it.
    const struct {
        const char* keys;
        const char* value;
        int beeps = 0;
    } cases[] = {
        {"", "abc"},
        {"x", "x"},
        {" ", ""},
        {"é-/?", "\x82-/?"},
        {"1234567", "12345", 2},
        {"<Right>x", "axc"},
        {"<End>de", "abcde"},
        {"<End><Left>x", "abx"},
        {"<End><Home>x", "xbc"},
        {"<End><Backspace>", "ab"},
        {"<Right><Backspace>", "bc"},
        {"<Del>", "bc"},
        {"<Ins>xy", "xyabc"},
        {"<Ins>xyz", "xyabc", 1},
        {"<Ins>x<Ins>y", "xybc"},
        {"12345<Del><Right><Backspace>", "1234", 2},
        {"<Backspace><F1><Ctrl-D>x", "x", 3},
    };
    for (const auto& edit : cases) {
        // A new program for each case, so that the editor starts untouched and the beeps from
        // zero.
        Operator op = start();
        // The line end is the Enter that closes the edit.
        op.leave(std::string(edit.keys) + "\n");
        EXPECT_EQ(value_, edit.value) << edit.keys;
        EXPECT_EQ(op.beeps(), edit.beeps) << edit.keys;
    }
}

TEST_F(FieldEditing, TheKeysThatEndAnEdit) {
    using enum EntryResult;
    using enum ExitState;
    // Fields not named in an expected outcome keep their defaults, so a terminator must be absent
    // where none is given. In "x<Left><Left>" the first Left goes from 1 to 0 and the second
    // leaves the field. "1?" asks for help after typing because the field is a number.
    const struct {
        const char* keys;
        EditOutcome outcome;
        FieldType type = FieldType::text;
    } cases[] = {
        {"<Tab>", {normal, forward}},
        {"<Up>", {normal, up}},
        {"<Shift-Tab>", {normal, up}},
        {"x<Left><Left>", {normal, left}},
        {"<F9>", {normal, complete}},
        {"<PgDn>", {normal, page_down}},
        {"<PgUp>", {normal, page_up}},
        {"<Down>", {normal, skip_row}},
        {"x<Esc>", {escaped}},
        {"<F10>", {previous_wanted}},
        {"x<F4>", {terminator, forward, keys::f4}},
        {"?", {terminator, forward, keys::help}},
        {"1?", {terminator, forward, keys::help}, FieldType::number},
        {"3-", {normal, forward}, FieldType::month},
        {"3/", {normal, forward}, FieldType::day},
    };
    for (const auto& edit : cases) {
        box_.type = edit.type;
        // Nothing is added here: the last key of each case has to end the edit by itself.
        start().leave(edit.keys);
        EXPECT_EQ(outcome_.entry_result, edit.outcome.entry_result) << edit.keys;
        EXPECT_EQ(outcome_.exit_state, edit.outcome.exit_state) << edit.keys;
        EXPECT_EQ(outcome_.terminator, edit.outcome.terminator) << edit.keys;
    }
}

TEST_F(FieldEditing, WhatIsTypedIsShownUnlessTheFieldIsHidden) {
    box_.upper_case = true;
    EXPECT_TRUE(start().type("xy").sees(5, 10, "XY   "));
    // Two characters on from column 10.
    EXPECT_TRUE(start().type("xy").is_at(5, 12));

    box_.hidden = true;
    Operator op = start();
    // The screen shows blanks while the value keeps what was typed.
    EXPECT_TRUE(op.type("xy").sees(5, 10, "     "));
    op.leave("\n");
    EXPECT_EQ(value_, "XY");
}

TEST_F(FieldEditing, AQuestionIsAnsweredByOneCharacter) {
    box_.confirm = true;
    // No Enter follows; "y" both replaces "abc", despite the End before it, and ends the edit.
    start().leave("<End>y");
    EXPECT_EQ(value_, "y");
}

}  // namespace
}  // namespace jc::test
