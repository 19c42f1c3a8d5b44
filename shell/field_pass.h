// One pass through the fields of the form: edit, check, store, the program's rule, next field. It serves a new
// record, a change and the criteria of a search.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/entry/field_editor.h"
#include "shell/field_validation.h"
#include "shell/form.h"
#include "shell/help_system.h"

namespace jc {

constexpr std::string_view entry_prompt = "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";

class FieldPass {
public:
    FieldPass(Station& station, const Hooks& hooks, Events& events, Form& form, HelpSystem& help,
              const RecordMode& record_mode);

    // Takes fields 1 to `last_field`; false when the operator left with Esc.
    bool enter_fields(std::string_view prompt_line, int last_field);

    // Takes a one-character answer in capitals; nothing after Esc or F10. Help keys here touch no field.
    std::optional<char> ask(int row, int column, char offered);

    // Hooks may read and steer the pass through these.
    int field_no = 1;
    int edit_length = 0;  // a before_field hook may widen it, setting `entry_result` to keep_edit_length
    std::string entry_text;
    std::string value_before_entry;
    EntryResult entry_result = EntryResult::normal;
    ExitState exit_state = ExitState::forward;
    int start_field = 0;            // above 0: where the next pass starts, once
    std::vector<Key> program_keys;  // they interrupt an edit with the program_key event

    // While one of these is set, fields are taken as they stand, but still checked.
    bool complete_pending = false;  // F9
    bool page_pending = false;      // PgDn
    int skipped_row = 0;            // Down

private:
    void begin_field();
    void take_entry(int last_field);
    void field_input();
    bool handle_terminator(Key key, const FieldEditor& editor);
    HookStatus check_and_store();
    HookStatus run_field_rule();
    void refuse_field(HookStatus verdict);
    void next_field_step();
    void take_every_field_again();
    bool day_first() const { return station_.common.control_string.day_first(); }

    Station& station_;
    const Hooks& hooks_;
    Events& events_;
    Form& form_;
    HelpSystem& help_;
    const RecordMode& record_mode_;
    std::string prompt_line_;
    Stamp clock_date_;
    Stamp clock_time_;
    bool required_field_empty_ = false;
};

}  // namespace jc
