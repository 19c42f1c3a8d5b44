/*
 * Leads the operator through the form one field at a time: prepare the field, take its entry,
 * check and store it, then move on or deal with a refusal. F9, PgDn and Down set pending states
 * under which later fields are taken without reading a key, though each still goes through the
 * check and the program's rule. Hooks run between these steps and share the public members, so the
 * order in which those are reset and read back matters.
 */
#include "shell/field_pass.h"

#include <algorithm>
#include <utility>

#include "runtime/entry/field_order.h"

namespace jc {

FieldPass::FieldPass(Station& station, const Hooks& hooks, Events& events, Form& form, HelpSystem& help,
                     const RecordMode& record_mode)
    : station_(station), hooks_(hooks), events_(events), form_(form), help_(help), record_mode_(record_mode) {}

// Esc returns before the loop at the end, so an abandoned pass leaves the values offered by F10
// alone.
bool FieldPass::enter_fields(std::string_view prompt_line, int last_field) {
    prompt_line_ = prompt_line;
    help_.begin_entry();
    station_.display.show_prompt_line(prompt_line_);
    field_no = start_field > 0 ? std::exchange(start_field, 0) : first_field(form_.fields(), day_first());
    take_every_field_again();

    while (field_no <= last_field) {
        begin_field();
        HookStatus verdict = HookStatus::go_on;
        // A repeat for the same field skips begin_field(), so before_field is not raised again and
        // `value_before_entry` keeps the text from before the first edit.
        do {
            take_entry(last_field);
            if (entry_result == EntryResult::escaped) {
                events_.raise(HookEvent::field_escaped);
                return false;
            }
            verdict = check_and_store();
        } while (exit_state == ExitState::same_field);

        if (verdict == HookStatus::go_on) {
            next_field_step();
        } else {
            refuse_field(verdict);
        }
        // F9 ends a search at the current field. A refused criterion has already cleared
        // `complete_pending`, so the pass goes on there.
        if (record_mode_ == RecordMode::search && complete_pending) break;
    }
    // F10 offers what the last pass took, so a search that asks for a few fields leaves the others as they were.
    for (int field = 1; field <= last_field; ++field) form_[field].previous_value = form_.field_value(field).text();
    return true;
}

void FieldPass::take_every_field_again() {
    complete_pending = false;
    page_pending = false;
    skipped_row = 0;
}

void FieldPass::begin_field() {
    if (form_.last_page > 0 && form_[field_no].page != form_.current_page) {
        form_.current_page = form_[field_no].page;
        form_.paint_page();
        form_.paint_fields();
        station_.display.show_prompt_line(prompt_line_);
        // PgDn has done its work once the page changes, and a skipped row means nothing on another
        // page.
        page_pending = false;
        skipped_row = 0;
    }
    // After Down on row 5 the other fields of row 5 are passed over, and the first field on row 6
    // ends the skipping.
    if (form_[field_no].row > skipped_row) skipped_row = 0;

    edit_length = form_[field_no].length;
    // Reset before the event, so that only this hook's answer can keep a widened length.
    entry_result = EntryResult::normal;
    events_.raise(HookEvent::before_field);
    if (entry_result != EntryResult::keep_edit_length) edit_length = form_[field_no].length;
    // Read after the hook, so a default that it put into the field counts as the value before
    // entry.
    value_before_entry = form_.field_value(field_no).text();
}

void FieldPass::take_entry(int last_field) {
    entry_text = form_.field_value(field_no).text();
    entry_result = EntryResult::normal;
    exit_state = ExitState::forward;
    switch (form_[field_no].field_type) {
        case FieldType::display: return;
        // Day and year reuse the stamp taken at the month, so a date never mixes two readings of
        // the clock; the minute likewise follows the hour.
        case FieldType::clock_month: entry_text = (clock_date_ = station_.now()).month; return;
        case FieldType::clock_day: entry_text = clock_date_.day; return;
        case FieldType::clock_year: entry_text = clock_date_.year; return;
        case FieldType::clock_hour: entry_text = (clock_time_ = station_.now()).hour; return;
        case FieldType::clock_minute: entry_text = clock_time_.minute; return;
        default: break;
    }
    // F9 runs through the last field, but PgDn and Down stop there, so neither can complete a
    // record by itself.
    if (complete_pending || (field_no != last_field && (page_pending || skipped_row != 0))) return;

    take_every_field_again();
    help_.show_field_hint(field_no);
    field_input();
    if (entry_result == EntryResult::previous_wanted) entry_text = form_[field_no].previous_value;
    complete_pending = exit_state == ExitState::complete;
    page_pending = exit_state == ExitState::page_down;
    if (exit_state == ExitState::skip_row) skipped_row = form_[field_no].row;
}

void FieldPass::field_input() {
    const FieldSpec& field = form_[field_no];
    EditBox box{field.row,        field.column,   edit_length, station_.common.field_colors, field.field_type,
                field.upper_case, field.hidden(), false,       help_.window_keys()};
    box.terminators.insert(box.terminators.end(), program_keys.begin(), program_keys.end());
    FieldEditor editor(station_.display, std::move(box), entry_text);
    // The same editor carries on after a help or program key, so the text typed so far is kept.
    for (bool ended = false; !ended;) {
        const EditOutcome outcome = editor.edit_field();
        entry_text = editor.value();
        entry_result = outcome.entry_result;
        exit_state = outcome.exit_state;
        ended = entry_result != EntryResult::terminator || handle_terminator(outcome.terminator, editor);
    }
    station_.display.color_normal();
}

// True when the key has ended the edit.
bool FieldPass::handle_terminator(Key key, const FieldEditor& editor) {
    if (std::count(program_keys.begin(), program_keys.end(), key) > 0) {
        events_.raise(HookEvent::program_key);
        // Set after the event, so the hook cannot choose the exit. If it changes `entry_result` to
        // anything but escaped, the field is stored and opened again; if it leaves it alone, the
        // edit simply continues.
        exit_state = ExitState::same_field;
        return entry_result != EntryResult::terminator;
    }
    std::optional<std::string> chosen;
    if (help_.is_hot_key(key)) {
        chosen = help_.pop_up(entry_text);
    } else {
        chosen = help_.help_system(field_no, key, editor.value_to_cursor(), edit_length);
        // Without a choice the form receives the unfinished text, unchecked; check_and_store()
        // replaces it when the edit ends.
        form_.put(field_no, chosen.value_or(entry_text));
    }
    if (!chosen) return false;
    entry_text = *chosen;
    entry_result = EntryResult::normal;
    return true;
}

HookStatus FieldPass::check_and_store() {
    const Validation checked = validate_field(form_.fields(), field_no, entry_text, record_mode_ == RecordMode::search);
    required_field_empty_ = checked.validity == Validity::required_but_empty;
    entry_text = checked.text;
    // Stored even when invalid, so that the refused text stays in the field for the operator to
    // correct.
    form_.put(field_no, entry_text);

    HookStatus verdict = checked.validity == Validity::valid ? run_field_rule() : HookStatus::refuse;
    // Painted after the rule, so that a value the rule has changed is the one shown.
    form_.paint_field(field_no);

    // PgDn from a refused field turns no page, or a program's page routine would carry the bad value on.
    const bool asks_for_page =
        exit_state == ExitState::page_up || (exit_state == ExitState::page_down && verdict == HookStatus::go_on);
    if (asks_for_page) {
        const bool turned = events_.raise_page_key(verdict);
        if (entry_result != EntryResult::keep_edit_length) edit_length = form_[field_no].length;
        if (!turned) {
            page_pending = false;
            // When the page does not turn, this makes enter_fields() open the same field again.
            exit_state = ExitState::same_field;
        }
    }
    return verdict;
}

HookStatus FieldPass::run_field_rule() {
    if (record_mode_ == RecordMode::search) return HookStatus::go_on;
    const FieldSpec& field = form_[field_no];
    const HookStatus verdict =
        (record_mode_ == RecordMode::add ? hooks_.after_field_add : hooks_.after_field_change)(field_no);
    if (verdict != HookStatus::go_on) return verdict;
    // Judged after the hook, which may have filled the field in.
    return accept_if(!(field.computed && field.required && is_typed(field.field_type) && field.value.is_blank()));
}

void FieldPass::refuse_field(HookStatus verdict) {
    // A day or a year left empty is simply the next thing to type, as after F9 in the month.
    const FieldType type = form_[field_no].field_type;
    const bool awaited = required_field_empty_ && (type == FieldType::day || type == FieldType::year);
    if (verdict != HookStatus::refuse_quietly && !awaited) station_.display.beep();
    // A refusal cancels a pending F9, PgDn or Down, or the field would be passed again without a
    // key being read.
    take_every_field_again();

    // Going backwards is allowed from a refused field; its text stays in the form and is checked
    // again on the way forward.
    if (exit_state == ExitState::up || exit_state == ExitState::left || exit_state == ExitState::page_up) {
        next_field_step();
    } else if (!is_typed(type)) {
        // The operator can do nothing about it here, and entering it again would never read a key.
        const auto typed = nearest_typed_field(form_.fields(), field_no, day_first());
        if (!typed) throw Error(ErrorNumber::bad_call, "The form has no field that can be typed.");
        field_no = *typed;
    }
}

void FieldPass::next_field_step() {
    field_no = next_field(form_.fields(), field_no, exit_state, day_first());
    // Raised after the move, so `field_no` already names the next field, or lies past the last
    // one.
    events_.raise(HookEvent::field_done);
}

std::optional<char> FieldPass::ask(int row, int column, char offered) {
    FieldEditor editor(
        station_.display,
        {row, column, 1, station_.common.field_colors, FieldType::text, true, false, true, help_.window_keys()},
        std::string(1, offered));
    EditOutcome outcome = editor.edit_field();
    for (; outcome.entry_result == EntryResult::terminator; outcome = editor.edit_field()) {
        if (help_.is_hot_key(outcome.terminator)) {
            // The chosen text is dropped, as the answer belongs to no field.
            help_.pop_up("");
        } else {
            help_.general_help();
        }
    }
    station_.display.color_normal();
    if (outcome.entry_result != EntryResult::normal) return std::nullopt;
    // An emptied answer comes back as a blank, since front() needs at least one character.
    return padded(editor.value(), 1).front();
}

}  // namespace jc
