/*
 * Runs the command prompt on the two bottom rows. Reading a command parses the set's line into the
 * bar, then loops until a key gets past both the program's hook and the bar, and translates that
 * key into the key of a command. Row 25 holds the description of the highlighted command; in a set
 * that shows the hint, the two alternate on a timer until the command rows are first cleared.
 */
#include "shell/command_line.h"

#include <algorithm>

#include "runtime/code_page.h"

namespace jc {
namespace {

// After 7000 ms there is still 1 ms left, so the text changes only once seven full seconds have
// passed.
constexpr std::chrono::milliseconds hint_interval{7001};
constexpr std::string_view help_description = "get information about this program";

}  // namespace

// The bar's highlighted position indexes `commands`, so its entries must stay in step with the
// labels in `line`.
CommandSet entry_mode_commands() {
    return {
        .line = "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}",
        .commands =
            {
                {keys::f1, "ADD a new record to this file"},
                {keys::f4, "SEARCH for an existing record, to then be changed or deleted"},
                {keys::esc, "return to the previous operation"},
                {keys::help, help_description},
                {keys::page_down, "view the next page of this data record, if another exists"},
                {keys::page_up, "view the previous page of this data record, if another exists"},
            },
        .shortcuts = {Key::character('0'), keys::ins},
        .shortcut_for = keys::f1,
        .shows_hint = true,
    };
}

// The labels of F6 and F8 both begin with p, so that letter works only while one of them is
// highlighted.
CommandSet record_mode_commands() {
    return {
        .line = "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  <?>={Help}",
        .commands =
            {
                {keys::f2, "change this record"},
                {keys::f3, "delete this record, after confirmation"},
                {keys::f5, "search for and display the next matching record"},
                {keys::f6, "search for and display a previous matching record"},
                {keys::f7, "display the next record in the file"},
                {keys::f8, "display the previous record in the file"},
                {keys::esc, "return to the previous screen"},
                {keys::help, help_description},
            },
        .shortcuts = {Key::character('.'), keys::del},
        .shortcut_for = keys::f3,
        .shows_hint = false,
    };
}

Key CommandLine::read_command(const CommandSet& set) {
    station_.display.clear_message_rows();
    bar_.parse_command_line(set.line, station_.display.colors());
    show_command_prompt(set);
    hint_timer_ = station_.display.timer();
    for (;;) {
        if (const auto key = read_command_key(set)) return translate(set, *key);
    }
}

// Nothing when the program or the bar has used the key up.
std::optional<Key> CommandLine::read_command_key(const CommandSet& set) {
    // The key is read back after the event, so a hook that empties `key_pressed` uses the key up
    // and the bar never sees it.
    events_.key_pressed = wait_with_hint(set);
    events_.raise(HookEvent::command_key);
    if (!events_.key_pressed) return std::nullopt;
    const bool moved = bar_.move_command_bar(*events_.key_pressed);
    // Redrawn even when the bar did not move, which also replaces a hint still on the row.
    show_command_prompt(set);
    return moved ? std::nullopt : events_.key_pressed;
}

Key CommandLine::wait_with_hint(const CommandSet& set) {
    Display& display = station_.display;
    if (!set.shows_hint || command_given_ || station_.common.control_string.hint_off()) return display.wait_any_key();
    for (;;) {
        const auto remaining = hint_timer_ + hint_interval - display.timer();
        if (remaining.count() > 0) {
            // An empty result only recomputes the rest of the interval, so a wait that ends early
            // does not bring the change forward.
            if (const auto key = display.wait_key_for(remaining)) return *key;
            continue;
        }
        // Counting again from now gives the next text a full interval of its own.
        hint_timer_ = display.timer();
        if (hint_shown_) {
            show_command_prompt(set);
        } else {
            show_hint();
        }
    }
}

Key CommandLine::translate(const CommandSet& set, Key key) const {
    if (std::count(set.shortcuts.begin(), set.shortcuts.end(), key) > 0) return set.shortcut_for;
    const std::string& letters = bar_.command_letters();
    const char letter = upper(key.letter());
    // `command_index` counts from 1 and must lie within the set, as it selects both the letter and
    // the command.
    const std::size_t highlighted = bar_.command_index - 1;
    if (key == keys::enter || letter == letters[highlighted]) return set.commands[highlighted].key;
    // A letter that two commands share chooses only the highlighted one.
    if (std::count(letters.begin(), letters.end(), letter) == 1) return set.commands[letters.find(letter)].key;
    // Function keys and keys that match nothing go back unchanged, for the caller to judge.
    return key;
}

void CommandLine::show_command_prompt(const CommandSet& set) {
    const std::string_view description = set.commands[bar_.command_index - 1].description;
    station_.display.color_field();
    // Padding to the full width wipes out a longer text left on the row.
    station_.display.print_at(message_row, 1,
                              padded("Press <Enter> to " + std::string(description) + ".", screen_columns));
    station_.display.color_normal();
    hint_shown_ = false;
}

void CommandLine::show_hint() {
    Display& display = station_.display;
    display.color({30, 0});
    display.print_at(message_row, 1, to_code_page("────►"));
    display.color_field();
    display.print(padded(to_code_page(" Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command."),
                         screen_columns));
    display.color_normal();
    hint_shown_ = true;
}

void CommandLine::clear_command_rows() {
    station_.display.clear_message_rows();
    station_.display.color_normal();
    // Nothing in this class resets this, so later waits are plain ones without a timer.
    command_given_ = true;
}

}  // namespace jc
