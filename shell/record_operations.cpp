#include "shell/record_operations.h"

namespace jc {

bool RecordOperations::enter_record() {
    if (with_.pass.enter_fields(entry_prompt, with_.form.field_count())) return true;
    with_.record_mode = RecordMode::none;
    return false;
}

void RecordOperations::report_duplicate() {
    with_.display.beep();
    with_.display.clear_and_show_message(duplicate_record_text);
    with_.display.wait_any_key();
}

void RecordOperations::add_records() {
    with_.record_mode = RecordMode::add;
    while (with_.record_mode == RecordMode::add) {
        with_.form.record_buffer().blank();
        if (with_.events.announce_new_record() == HookStatus::refuse) break;
        for (const FieldSpec& field : with_.form.fields()) field.value.set(field.default_value);
        with_.form.paint_fields();
        while (enter_record() && !insert_record()) {
        }
    }
    with_.record_mode = RecordMode::none;
}

bool RecordOperations::insert_record() {
    if (with_.hooks.before_insert() != HookStatus::go_on) return false;
    if (!with_.main_file.succeeds(KeyedFileOp::insert)) {
        report_duplicate();
        return false;
    }
    with_.events.raise(HookEvent::record_written);
    return true;
}

// The action is dropped, and with it the prompt and the field's hint that stood on the message rows.
void RecordOperations::report_gone() {
    with_.display.clear_message_rows();
    with_.display.record_message(RecordMessage::changed_or_gone);
}

bool RecordOperations::begin_change() {
    start_position = with_.main_file.save_record_position();
    old_key = with_.main_file.fetch_key();
    old_record = with_.form.record_buffer().text();
    if (with_.hooks.before_change() != HookStatus::go_on) return false;
    with_.record_mode = RecordMode::change;
    return true;
}

void RecordOperations::change_record() {
    if (!begin_change()) return;
    while (with_.record_mode == RecordMode::change && enter_record()) {
        const Written written = update_record();
        if (written == Written::failed) with_.record_mode = RecordMode::none;
        if (written == Written::changed_elsewhere) {
            // The change starts afresh on the stored version: it may have been billed since, and the audit log
            // must show it, not the earlier one, as what was changed.
            with_.record_mode = RecordMode::search;
            with_.form.paint_fields();
            begin_change();
        }
    }
}

RecordOperations::Written RecordOperations::update_record() {
    if (with_.hooks.before_update() != HookStatus::go_on) return Written::again;
    const bool key_changed = with_.main_file.fetch_key() != old_key;
    if (key_changed && !recheck_starting_record()) return Written::failed;
    if (const Written written = write_with_retry(KeyedFileOp::update); written != Written::done) return written;

    with_.record_mode = RecordMode::search;
    if (key_changed) {
        reposition();
    } else if (!with_.main_file.get_saved_record(start_position)) {
        with_.record_mode = RecordMode::none;
    }
    if (with_.record_mode != RecordMode::none) with_.events.raise(HookEvent::record_written);
    return Written::done;
}

void RecordOperations::change_single_record(bool stored) {
    KeyedFileOp write_op = stored ? KeyedFileOp::update : KeyedFileOp::insert;
    bool written = false;
    if (begin_change()) {
        while (!written && enter_record()) {
            if (with_.hooks.before_update() != HookStatus::go_on) continue;
            switch (with_.main_file.perform(write_op)) {
                case FileStatus::ok: written = true; break;
                case FileStatus::duplicate_key:
                    if (write_op == KeyedFileOp::update) {
                        report_duplicate();
                    } else if (show_record_stored_meanwhile()) {
                        write_op = KeyedFileOp::update;
                    }
                    break;
                case FileStatus::changed_since_read:
                    if (write_op == KeyedFileOp::insert) {
                        // A program refuses the first save of an empty file when another station saved first:
                        // theirs is the record to change now, not one to insert again.
                        if (show_record_stored_meanwhile()) write_op = KeyedFileOp::update;
                        break;
                    }
                    with_.display.record_message(RecordMessage::changed_elsewhere);
                    with_.form.paint_fields();
                    break;
                case FileStatus::not_found:
                    // The program leaves next, and must not leave the operator believing that the record was saved.
                    report_gone();
                    with_.record_mode = RecordMode::none;
                    return;
            }
        }
    }
    with_.record_mode = RecordMode::none;
}

// The file was empty when the change began, and another station has saved its record since: the change goes on from
// theirs. False when there is none to be read after all.
bool RecordOperations::show_record_stored_meanwhile() {
    with_.display.record_message(RecordMessage::changed_elsewhere);
    const bool found = with_.main_file.succeeds(KeyedFileOp::get_first);
    if (found) begin_change();
    with_.form.paint_fields();
    return found;
}

// Notes the neighbour to come back to, and sees that the record is still stored as it was read. A record beyond the
// search is no neighbour: coming back from it, the search would end at once, however many matches lie the other way.
bool RecordOperations::recheck_starting_record() {
    const Field buffer = with_.form.record_buffer();
    const std::string entered = buffer.text();
    const bool forward = with_.search.search_direction == SearchDirection::forward;
    neighbour_position_.reset();
    if (with_.main_file.succeeds(forward ? KeyedFileOp::get_next : KeyedFileOp::get_previous) &&
        with_.search.is_in_range()) {
        neighbour_position_ = with_.main_file.save_record_position();
    }
    const bool unchanged = with_.main_file.get_saved_record(start_position) && buffer == old_record;
    buffer.set(entered);
    if (!unchanged) report_gone();
    return unchanged;
}

// After `changed_elsewhere` the buffer holds the stored version.
RecordOperations::Written RecordOperations::write_with_retry(KeyedFileOp write_op) {
    const Field buffer = with_.form.record_buffer();
    for (;;) {
        switch (with_.main_file.perform(write_op)) {
            case FileStatus::ok: return Written::done;
            case FileStatus::duplicate_key: report_duplicate(); return Written::again;
            case FileStatus::not_found: return Written::failed;
            case FileStatus::changed_since_read: break;
        }
        const std::string entered = buffer.text();
        if (!with_.main_file.get_saved_record(start_position)) {
            report_gone();
            return Written::failed;
        }
        if (buffer != old_record) {
            with_.display.record_message(RecordMessage::changed_elsewhere);
            return Written::changed_elsewhere;
        }
        buffer.set(entered);
    }
}

// After a key change or a delete, shows the nearest record that still matches the search: the nearest the way the
// operator was going or, when that way holds none up to the end of the search or of the file, the nearest the other
// way. Records that the program does not show may lie between.
void RecordOperations::reposition() {
    using enum SearchDirection;
    SearchDirection& direction = with_.search.search_direction;
    const bool was_forward = direction == forward;
    bool placed = true;
    if (!neighbour_position_) {
        direction = was_forward ? current_or_previous : current_or_next;
    } else if (!with_.main_file.get_saved_record(*neighbour_position_)) {
        placed = false;
    } else if (!with_.main_file.succeeds(was_forward ? KeyedFileOp::get_previous : KeyedFileOp::get_next)) {
        // A program's client limit fails a step that has already moved the file.
        placed = with_.main_file.get_saved_record(*neighbour_position_);
        direction = was_forward ? current_or_next : current_or_previous;
    }
    SearchState state = placed ? with_.search.search_loop() : SearchState::not_found;
    if (state == SearchState::not_found && stand_where_the_search_began()) {
        direction = was_forward ? backward : forward;
        state = with_.search.search_loop();
    }
    if (state != SearchState::found) with_.record_mode = RecordMode::none;
}

// On the record that the first search tested first: the neighbour or, without one, the record itself when a key
// change kept it. A deleted record without a neighbour had no match beyond it.
bool RecordOperations::stand_where_the_search_began() {
    if (neighbour_position_ && with_.main_file.get_saved_record(*neighbour_position_)) return true;
    return with_.main_file.get_saved_record(start_position);
}

bool RecordOperations::confirm_delete() {
    constexpr int answer_column = 59;
    Display& display = with_.display;
    display.clear_message_rows();
    display.color_prompt();
    display.show_message_row(message_row, "Should I delete this record? (Y/N)");
    std::optional<char> answer;
    do {
        answer = with_.pass.ask(message_row, answer_column, ' ');
    } while (answer && answer != 'Y' && answer != 'N');
    display.clear_message_rows();
    return answer == 'Y';
}

void RecordOperations::delete_record() {
    if (!confirm_delete() || with_.hooks.before_delete() != HookStatus::go_on) return;
    start_position = with_.main_file.save_record_position();
    old_record = with_.form.record_buffer().text();

    const Written written = recheck_starting_record() ? write_with_retry(KeyedFileOp::remove) : Written::failed;
    if (written == Written::done) {
        reposition();
        if (with_.record_mode == RecordMode::none) return;
        with_.form.current_page = 0;
        with_.form.paint_page();
    } else if (written != Written::changed_elsewhere) {
        with_.record_mode = RecordMode::none;
    }
}

void RecordOperations::step_record(SearchDirection step_direction) {
    start_position = with_.main_file.save_record_position();
    with_.search.search_direction = step_direction;
    const SearchState state = with_.search.search_loop();
    if (state == SearchState::found) return;
    if (state == SearchState::not_found) {
        with_.display.clear_message_rows();
        with_.display.record_message(step_direction == SearchDirection::forward ? RecordMessage::no_next_record
                                                                                : RecordMessage::no_previous_record);
        if (with_.main_file.get_saved_record(start_position)) return;
    }
    with_.record_mode = RecordMode::none;
}

}  // namespace jc
