// Decides which window a help key, a code-list key or a hot key opens, and what it is given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/entry/field_editor.h"
#include "runtime/windows/help_file.h"
#include "shell/form.h"

namespace jc {

class HelpSystem {
public:
    HelpSystem(Station& station, const Hooks& hooks, Form& form) : station_(station), hooks_(hooks), form_(form) {}

    // The site's two code-list keys and two hot keys.
    std::vector<Key> window_keys() const;
    bool is_hot_key(Key key) const;

    // The start of a field pass: opens the help file the first time, and clears the hint row.
    void begin_entry();
    void show_field_hint(int field);
    void general_help();
    // The pop-up's result, if the operator took it.
    std::optional<std::string> pop_up(std::string_view value);
    // Field help, or the code list for a code-list key. Returns the field's new entry when a code was chosen.
    std::optional<std::string> help_system(int field, Key key, const std::string& entry, int edit_length);

    void close_help_file() { help_file_.reset(); }

private:
    Key key_at(ControlOption option) const;
    const HelpFile& open_help_file();
    std::optional<std::string> code_list_help(const HelpContext& context, const std::string& entry, int edit_length);

    Station& station_;
    const Hooks& hooks_;
    Form& form_;
    std::optional<HelpFile> help_file_;
};

}  // namespace jc
