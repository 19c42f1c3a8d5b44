// The two command lines: the bar, the description of the highlighted command, and the keys that choose.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/entry/command_bar.h"
#include "shell/hooks.h"
#include "shell/station.h"

namespace jc {

struct CommandSet {
    struct Command {
        Key key;
        std::string_view description;
    };

    std::string_view line;
    std::vector<Command> commands;  // in the order of the line
    std::vector<Key> shortcuts;     // further keys for `shortcut_for`
    Key shortcut_for;
    bool shows_hint;
};

CommandSet entry_mode_commands();
CommandSet record_mode_commands();

class CommandLine {
public:
    CommandLine(Station& station, Events& events) : station_(station), events_(events), bar_(station.display) {}

    // Shows the commands and waits for a key, which comes back with letters and Enter translated to the key of
    // their command.
    Key read_command(const CommandSet& set);

    // Blanks rows 24 and 25. The hint is for someone who has not yet found a command, so this also ends it.
    void clear_command_rows();

    int& command_index() { return bar_.command_index; }

private:
    std::optional<Key> read_command_key(const CommandSet& set);
    Key wait_with_hint(const CommandSet& set);
    Key translate(const CommandSet& set, Key key) const;
    void show_command_prompt(const CommandSet& set);
    void show_hint();

    Station& station_;
    Events& events_;
    CommandBar bar_;
    bool command_given_ = false;
    bool hint_shown_ = false;
    std::chrono::milliseconds hint_timer_{};
};

}  // namespace jc
