/*
 * Runs a form program from its setup to its exit. run() keeps the form and hooks, then carries out
 * start-up, the main loop and leave_path under run_trapped, which also receives an error path
 * through leave_path. shell_main picks the single-record loop or the command loop. A search found
 * from the command loop opens an inner loop that lasts while record_mode stays at search, so the
 * record operations end it by changing that shared field.
 */
#include "shell/shell.h"

#include <utility>

namespace jc {
namespace {

constexpr int notice_row = 10;

}  // namespace

Ending Shell::run(FormDefinition definition, Hooks program_hooks) {
    form.define(std::move(definition));
    hooks = std::move(program_hooks);
    const auto program = [this] {
        station.start_up();
        shell_main();
        return leave_path("");
    };
    return run_trapped(station, program,
                       {hooks.error_hook, [this](const Error& error) { return leave_path(error.summary()); }});
}

void Shell::shell_main() {
    station.files.init();
    // The && keeps the files closed when the setup hook refuses.
    bool keep_running = hooks.program_setup() == HookStatus::go_on && open_program_files() == HookStatus::go_on;
    if (keep_running) form.read_form();
    // The second pass comes after read_form, so the setup hook can work with the form as read.
    if (second_setup_pass && hooks.program_setup() != HookStatus::go_on) keep_running = false;
    // Returning here does not skip the clean-up, since run() still goes through leave_path.
    if (!keep_running) return;
    if (single_record_mode) {
        single_record_loop();
    } else {
        command_loop();
    }
}

HookStatus Shell::open_program_files() {
    station.common.screen_title = form.title();
    station.display.clear_screen_with_header();
    station.display.color_prompt();
    station.display.show_message_row(notice_row, "*** Opening files ***");
    station.display.show();
    return hooks.open_files();
}

Ending Shell::leave_path(const std::string& complaint) {
    record_mode = RecordMode::none;
    station.display.clear_screen_with_header();
    help.close_help_file();
    // The files are closed and the title restored before the next program is looked for, so both
    // ways out have done this.
    hooks.close_files();
    hooks.restore_title();
    if (station.common.next_program.empty()) return {complaint};

    station.display.color_normal();
    station.display.show_message_row(notice_row, "Loading next program.");
    station.display.show();
    station.chain_to(station.common.next_program);
    return {};
}

void Shell::command_loop() {
    const CommandSet commands = entry_mode_commands();
    for (;;) {
        form.paint_page();
        const Key key = command_line_.read_command(commands);
        command_line_.clear_command_rows();
        if (key == keys::esc) return;
        if (key == keys::page_up || key == keys::page_down) {
            // Turning the page skips the reset at the end of the loop, which would otherwise bring
            // the first page straight back.
            form.turn_page(key == keys::page_up ? -1 : 1);
            continue;
        }
        const bool from_first_page = key == keys::f1 || key == keys::f4 || key == keys::f8;
        if (key == keys::f1) {
            records.add_records();
        } else if (key == keys::f4 || key == keys::f8) {
            // search_records sets the index to 0 for its own commands once a record is found. F4
            // gets its old place back afterwards; F8 does not.
            const int command_index = command_line_.command_index();
            search_records();
            if (key == keys::f4) command_line_.command_index() = command_index;
        } else {
            shared_command(key);
        }
        if (from_first_page || key == keys::help || key == keys::end) form.current_page = 0;
    }
}

void Shell::search_records() {
    record_mode = RecordMode::search;
    // Starting from stopped makes a search that was dropped during entry end without the "not
    // found" message.
    SearchState state = SearchState::stopped;
    if (search.enter_search()) {
        // Stepping through an earlier search may have left another direction or browsing switched
        // on, and search_loop would follow them.
        search.search_direction = SearchDirection::from_key;
        search.browse_all = false;
        state = search.search_loop();
    }
    if (state == SearchState::not_found) {
        station.display.clear_and_show_message("Record not found.  Press any key to continue.");
        station.display.wait_any_key();
    }
    if (state == SearchState::found) {
        const CommandSet commands = record_mode_commands();
        command_line_.command_index() = 0;
        // The match is shown on the first page. The page is repainted only if another one was up,
        // as the loop below paints just the fields.
        if (std::exchange(form.current_page, 0) != 0) form.paint_page();
        while (record_mode == RecordMode::search) {
            form.paint_fields();
            record_mode_command(command_line_.read_command(commands));
        }
    }
    record_mode = RecordMode::none;
}

void Shell::record_mode_command(Key key) {
    command_line_.clear_command_rows();
    if (key == keys::esc) {
        record_mode = RecordMode::none;
    } else if (key == keys::f2) {
        records.change_record();
        if (std::exchange(form.current_page, 0) != 0) form.paint_page();
    } else if (key == keys::f3) {
        records.delete_record();
    } else if (key == keys::f5 || key == keys::f6 || key == keys::f7 || key == keys::f8) {
        // The flag is set anew on each step, so F5 after F7 is held to the search's range and
        // criteria again.
        search.browse_all = key == keys::f7 || key == keys::f8;
        records.step_record(key == keys::f5 || key == keys::f7 ? SearchDirection::forward : SearchDirection::backward);
    } else if (key == keys::page_up || key == keys::page_down) {
        // The exit state is set before the event is raised, so a handler can tell the direction; a
        // false answer then keeps the page where it is.
        pass.exit_state = key == keys::page_up ? ExitState::page_up : ExitState::page_down;
        HookStatus unused = HookStatus::go_on;
        if (!events.raise_page_key(unused)) return;
        form.turn_page(key == keys::page_up ? -1 : 1);
        form.paint_page();
    } else {
        shared_command(key);
    }
}

// What both command lines do with the keys that are left.
void Shell::shared_command(Key key) {
    if (key == keys::help || key == keys::end) {
        help.general_help();
    } else if (help.is_hot_key(key)) {
        help.pop_up("");
    } else {
        station.display.beep();
        // Keys typed ahead after a wrong one are dropped, so that they are not taken for commands.
        station.display.flush_keyboard();
    }
}

void Shell::single_record_loop() {
    form.paint_page();
    // An empty file gets its record with the first save. A blank one made before it would pass for the real one with
    // every program that reads the file, once a save failed or the station stopped.
    const bool stored = main_file.succeeds(KeyedFileOp::get_first);
    // Nothing was read, so the buffer is blanked before the fields are painted from it.
    if (!stored) form.record_buffer().blank();
    form.paint_fields();
    records.change_single_record(stored);
}

}  // namespace jc
