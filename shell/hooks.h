// The contract between the shell and a program. The shell owns the flow; at eighteen fixed points it calls the
// program's hooks, which hold everything particular to it. A hook that is left out accepts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "datafiles/access_routine.h"
#include "runtime/key.h"

namespace jc {

enum class HookStatus {
    go_on = 0,
    refuse = 1,          // after a field the shell beeps and asks again; elsewhere the operation stops
    refuse_quietly = 2,  // after a field only: no beep, the hook has shown its own message
};

constexpr HookStatus accept_if(bool acceptable) {
    return acceptable ? HookStatus::go_on : HookStatus::refuse;
}

enum class HookEvent {
    none = 0,
    idle = -99,            // a new record begins in add mode, on a blank buffer; refusing ends add mode
    before_field = -98,    // `field_no` is about to be entered
    field_escaped = -97,   // Esc in a field
    page_key = -96,        // PgUp or PgDn, see `exit_state`; turns no page unless `page_key_refused` is cleared
    record_written = -94,  // after an insert, and after an update in record mode
    field_done = -61,      // `field_no` is the field chosen next
    command_key = -60,     // `key_pressed` was read at a command line
    before_page_paint = -59,
    program_key = -54,  // one of `program_keys` interrupted an edit
    after_page_paint = -34,
};

enum class RecordMode { none = 0, add = 1, change = 2, search = 4 };

// What the help and code-list windows show for a field.
struct HelpContext {
    int help_topic = 0;                    // preset to the field's number
    AccessRoutine* lookup_file = nullptr;  // whose codes are listed
    std::string help_key_prefix;
    std::string help_low;
    std::string help_high;
};

struct Hooks {
    using Verdict = std::function<HookStatus()>;
    using FieldRule = std::function<HookStatus(int field)>;
    using Action = std::function<void()>;

    // Names the program and its successor. Called again after the form is read if it sets `second_setup_pass`.
    Verdict program_setup = accept;
    Verdict open_files = accept;
    Action close_files = nothing;
    std::function<HookStatus(HookEvent)> event_hook = accept;
    // After a field has passed the shell's own checks and is stored.
    FieldRule after_field_add = accept;
    // Fills what is not on the form; refusing runs the pass again.
    Verdict before_insert = accept;
    // Before the criteria are entered, on a blank form.
    Verdict search_setup = accept;
    // May adjust the key in the buffer, from which the search then starts.
    Verdict search_started = accept;
    // Refusing skips the record in the buffer.
    Verdict search_filter = accept;
    Verdict before_change = accept;
    FieldRule after_field_change = accept;
    // Refusing runs the pass again.
    Verdict before_update = accept;
    // After the operator has answered "Y".
    Verdict before_delete = accept;
    Action restore_title = nothing;
    // Every operation of the shell on the program's main file.
    std::function<FileStatus(KeyedFileOp)> main_file_op = [](KeyedFileOp) { return FileStatus::ok; };
    // The first step after any error.
    Action error_hook = nothing;
    std::function<void(int field, HelpContext&)> help_context = nothing;
    // Prints the texts that go beside a field.
    std::function<void(int field)> after_paint_field = nothing;

    static constexpr auto accept = [](auto&&...) { return HookStatus::go_on; };
    static constexpr auto nothing = [](auto&&...) {};
};

// Delivers events to the event hook, never two at once.
class Events {
public:
    explicit Events(const Hooks& hooks) : hooks_(hooks) {}

    // Does nothing unless `hook_event` rests at idle.
    HookStatus raise(HookEvent event);
    // Raises `page_key`; true when the hook lets the page turn. Its verdict is left in `verdict`.
    bool raise_page_key(HookStatus& verdict);
    // The one call that every program gets, listening or not.
    HookStatus announce_new_record() { return hooks_.event_hook(hook_event); }

    HookEvent hook_event = HookEvent::none;  // a set-up hook that wants events sets this to idle
    std::optional<Key> key_pressed;          // during command_key: change it, or empty it to swallow the key
    bool page_key_refused = false;

private:
    const Hooks& hooks_;
};

}  // namespace jc
