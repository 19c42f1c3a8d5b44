/*
 * Opens the help, code-list and pop-up windows and hands back what the operator chose, leaving it
 * to the caller to store it. help_system first lets the help_context hook describe the field, then
 * picks between the code list and the field help. The help file is read once and shared by hints
 * and windows until close_help_file drops it.
 */
#include "shell/help_system.h"

#include "runtime/windows/calculator.h"
#include "runtime/windows/code_list.h"

namespace jc {

Key HelpSystem::key_at(ControlOption option) const {
    return Key::extended_key(station_.common.control_string.code(option));
}

std::vector<Key> HelpSystem::window_keys() const {
    using enum ControlOption;
    return {key_at(list_key), key_at(hot_key_1), key_at(hot_key_2), key_at(list_key_2)};
}

bool HelpSystem::is_hot_key(Key key) const {
    return key == key_at(ControlOption::hot_key_1) || key == key_at(ControlOption::hot_key_2);
}

const HelpFile& HelpSystem::open_help_file() {
    // A file that cannot be read counts as an empty one, so help goes on working and the disk is
    // not tried again at each call. The reference returned ends with close_help_file.
    if (!help_file_) help_file_.emplace(read_whole_file(station_.common.program_name + ".HLP").value_or(""));
    return *help_file_;
}

void HelpSystem::begin_entry() {
    open_help_file();
    station_.display.clear_row(message_row, 1, screen_columns);
}

void HelpSystem::show_field_hint(int field) {
    if (station_.common.control_string.hint_off()) return;
    station_.display.color_normal();
    field_hint(station_.display, open_help_file(), field);
}

void HelpSystem::general_help() {
    general_help_window(station_.display, station_.common.window_colors, open_help_file(),
                        station_.common.program_name);
}

std::optional<std::string> HelpSystem::pop_up(std::string_view value) {
    return hotkey_popup(station_.display, station_.common.window_colors, value);
}

std::optional<std::string> HelpSystem::help_system(int field, Key key, const std::string& entry, int edit_length) {
    HelpContext context{.help_topic = field};
    hooks_.help_context(field, context);
    // A lookup file that is not open counts as no list, and a code-list key then falls through to
    // the field help.
    const bool has_list = context.lookup_file != nullptr && context.lookup_file->open_file() != nullptr;
    if (key != keys::help && has_list) return code_list_help(context, entry, edit_length);
    field_help_window(station_.display, station_.common.window_colors, open_help_file(), context.help_topic,
                      form_[field], edit_length);
    return std::nullopt;
}

std::optional<std::string> HelpSystem::code_list_help(const HelpContext& context, const std::string& entry,
                                                      int edit_length) {
    const AccessRoutine& file = *context.lookup_file;
    auto code = code_list_window(
        station_.display, station_.common.window_colors,
        {file.open_file()->store(), file.name_place(), context.help_key_prefix, context.help_low, context.help_high});
    // A code from jcshand_io is appended to the entry if the field has room for more than the
    // code; otherwise the code replaces the entry.
    const bool into_description = &file == &station_.files.jcshand_io && code && edit_length > std::ssize(*code);
    if (!into_description) return code;

    std::string longer = entry + station_.files.load_shorthand_delimiter() + *code;
    // With a one-character delimiter, an entry of 20 and a code of 4 need an edit_length of 25. If
    // it is less, the operator hears a beep and the entry stays unchanged.
    if (std::ssize(longer) <= edit_length) return longer;
    station_.display.beep();
    return std::nullopt;
}

}  // namespace jc
