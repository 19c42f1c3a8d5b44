#include "programs/tsdaily/tsdaily.h"

#include "charges/charge_file.h"
#include "charges/quote_scans.h"
#include "programs/tsdaily/day_reader.h"
#include "programs/tsdaily/day_writer.h"
#include "programs/tsdaily/field_rules.h"
#include "programs/tsdaily/notes.h"

namespace jc::tsdaily {
namespace {

class TsDaily : ShellUser {
public:
    explicit TsDaily(Shell& shell) : ShellUser(shell) {}

    FormDefinition form() const { return tsdaily_form(grid_.sheet(), files_.jcmaster.whole); }

    Hooks hooks() {
        return {
            .program_setup = [this] { return tsdaily_setup(); },
            .open_files = [this] { return tsdaily_open_files(); },
            .close_files = [this] { tsdaily_close_files(); },
            .event_hook = [this](HookEvent event) { return tsdaily_event_hook(event); },
            .after_field_add = [this](int field) { return rules_.tsdaily_field_rules(field); },
            .before_insert = [this] { return tsdaily_before_insert(); },
            .search_setup = [this] { return tsdaily_search_setup(); },
            .search_started = [this] { return reader_.tsdaily_search_started(); },
            .search_filter = [this] { return tsdaily_search_filter(); },
            .before_change = [this] { return tsdaily_before_change(); },
            .after_field_change = [this](int field) { return rules_.tsdaily_field_rules(field); },
            .before_update = [this] { return tsdaily_before_update(); },
            .before_delete = [this] { return tsdaily_before_delete(); },
            .main_file_op = [this](KeyedFileOp op) { return tsdaily_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { lookups_.tsdaily_help_context(field, context); },
            .after_paint_field = [this](int field) { tsdaily_after_paint_field(field); },
        };
    }

private:
    HookStatus tsdaily_setup() {
        name_program("TSDAILY");
        grid_.set_page_count(ask_page_count());
        shell_.events.hook_event = HookEvent::idle;
        rules_.quote_defaults_off = quote_defaults_are_off();
        return HookStatus::go_on;
    }

    // No answer is refused: one that makes no sense gives the most.
    int ask_page_count() {
        screen_.clear_screen_with_header();
        screen_.print_normal(13, 5, "Enter maximum pages of entry to allow (1 to 5) >");
        const double pages = number_value(screen_.read_line(Console::Echo::shown));
        return pages >= 1 && pages < most_grid_pages ? static_cast<int>(pages) : most_grid_pages;
    }

    void tsdaily_lookup_file_group(KeyedFileOp op) {
        DataFiles::apply(op, {files_.client_io, files_.billcat_io, files_.job_io, files_.employee_io,
                              files_.jccontrl_io, files_.jcshand_io, files_.wtcat_io, files_.jcrates_io});
    }

    HookStatus tsdaily_open_files() {
        widen_handle_table(files_);
        files_.jcmaster_io(KeyedFileOp::open);
        tsdaily_lookup_file_group(KeyedFileOp::open);
        files_.open_station_log();
        files_.open_time_adjustments();
        if (files_.jccontrl_io(KeyedFileOp::get_first) != FileStatus::ok) {
            throw Error(ErrorNumber::required_file, "JCCONTRL has no control record.");
        }
        rules_.current_period = files_.jccontrl.current_period();
        lookups_.load_settings();
        return HookStatus::go_on;
    }

    void tsdaily_close_files() {
        DataFiles::apply(KeyedFileOp::close, {files_.jcmaster_io, files_.jclog_io, files_.jctimadj_io});
        tsdaily_lookup_file_group(KeyedFileOp::close);
        files_.handle_table.extend_handle_table(0);
    }

    HookStatus tsdaily_event_hook(HookEvent event) {
        switch (event) {
            case HookEvent::idle: start_blank_day(); break;
            case HookEvent::before_field: pass_.tsdaily_before_field(); break;
            case HookEvent::field_escaped: lock_.tsdaily_unlock_employee(); break;
            case HookEvent::page_key: pass_.tsdaily_turn_grid_page(); break;
            default: break;
        }
        return HookStatus::go_on;
    }

    void start_blank_day() {
        lock_.tsdaily_unlock_employee();
        form_[employee_field].field_type = FieldType::text;
        grid_.tsdaily_clear_grid();
        clear_notes(screen_);
    }

    void tsdaily_after_paint_field(int field) {
        constexpr std::size_t date_note_width = 17;
        if (field == employee_field) {
            lookups_.look_up_employee();
        } else if (field == year_field) {
            screen_.print_normal(form_[field].row, lookup_column, blanks(date_note_width));
        } else if (field == last_grid_field) {
            grid_.tsdaily_show_day_totals();
            grid_.tsdaily_page_mark();
        }
    }

    // The shell's operations, with a day for a record.
    FileStatus tsdaily_main_file_op(KeyedFileOp op) {
        using enum KeyedFileOp;
        switch (op) {
            case insert:
            case update: return FileStatus::ok;  // the hook before it has written the lines
            case remove:
                if (writing("Deleting...", &DayWriter::delete_day)) return FileStatus::ok;
                screen_.record_message(RecordMessage::changed_or_gone);
                return FileStatus::not_found;
            case get_next:
            case get_previous:
                // The lines of a day being deleted that the grid did not show stay behind, and are the nearest
                // record to come back to, either way. They are offered once: a search that refuses them goes on by
                // day from them, as from any other.
                if (deleting_ && !lines_left_offered_ && reader_.stand_on_line_not_shown()) {
                    lines_left_offered_ = true;
                    return FileStatus::ok;
                }
                return reader_.tsdaily_step_by_day(op);
            case get_direct:
                if (deleting_) break;
                // The shell comes back to the day shown: after a change, or from a step that found no other.
                return reader_.read_again() ? FileStatus::ok : FileStatus::not_found;
            default: break;
        }
        return files_.jcmaster_io(op, by_employee_and_date);
    }

    HookStatus tsdaily_before_insert() {
        pass_.end_pass();
        if (!writer_.tsdaily_any_line()) return HookStatus::refuse;
        const WorkMessage busy(screen_, writing_row, "Adding...");
        writer_.write_day();
        return HookStatus::go_on;
    }

    HookStatus tsdaily_search_setup() {
        deleting_ = false;
        start_blank_day();
        shell_.search.search_field_count = year_field;
        return HookStatus::go_on;
    }

    HookStatus tsdaily_search_filter() {
        const HookStatus verdict = reader_.tsdaily_search_filter();
        if (verdict == HookStatus::go_on) deleting_ = false;
        return verdict;
    }

    HookStatus tsdaily_before_change() {
        form_[employee_field].field_type = FieldType::display;
        return lock_.tsdaily_lock_employee_day(reader_.day_key.employee);
    }

    HookStatus tsdaily_before_update() {
        pass_.end_pass();
        if (grid_.day_named() != reader_.day_key && reader_.is_larger_than_grid()) return refuse_to_move_day();
        if (!writing("Updating...", &DayWriter::rewrite_day)) return show_changed_day();
        lock_.tsdaily_unlock_employee();
        reader_.day_key = grid_.day_named();
        // Whichever of the day's records is in the buffer, the shell must not take it for a record that has moved.
        shell_.records.old_key = shell_.main_file.fetch_key();
        return HookStatus::go_on;
    }

    HookStatus tsdaily_before_delete() {
        if (writer_.has_billed_line() || reader_.has_billed_line()) {
            show_row_message(screen_, BilledCharges::cannot_delete);
            return HookStatus::refuse;
        }
        deleting_ = writer_.is_stored_as_read();
        lines_left_offered_ = false;
        return deleting_ ? HookStatus::go_on : show_changed_day();
    }

    // The lines that the grid has no room for would stay behind on the old date. The operator may put the date back
    // and save the rest of the change.
    HookStatus refuse_to_move_day() {
        const std::string text = "The date of a day with more than " + std::to_string(grid_.capacity()) +
                                 " entries can't be changed.  Press <Esc>.";
        show_row_message(screen_, {.text = text, .row = BilledCharges::cannot_change.row});
        return HookStatus::refuse;
    }

    bool writing(std::string_view message, bool (DayWriter::*write)()) {
        const WorkMessage busy(screen_, writing_row, message);
        return (writer_.*write)();
    }

    // The day is no longer stored as it was read: says so, and shows what is left of it, if anything. Behind the news
    // stands the day as it is stored, from its first page, not what the operator had typed or the page left at.
    HookStatus show_changed_day() {
        const auto news = [this] { screen_.record_message(RecordMessage::changed_elsewhere); };
        if (reader_.read_again(news)) return HookStatus::refuse;
        grid_.tsdaily_clear_grid();
        form_.paint_fields();
        clear_notes(screen_);
        screen_.clear_message_rows();  // the change is over: its prompt and the field's hint go with it
        screen_.record_message(RecordMessage::changed_or_gone);
        lock_.tsdaily_unlock_employee();
        shell_.record_mode = RecordMode::none;
        return HookStatus::refuse;
    }

    Grid grid_{shell_};
    GridPass pass_{shell_, grid_};
    Lookups lookups_{shell_, grid_};
    EmployeeLock lock_{shell_};
    FieldRules rules_{shell_, grid_, pass_, lookups_, lock_};
    DayReader reader_{shell_, grid_};
    DayWriter writer_{shell_, grid_};
    // From a delete until a day comes onto the grid in its place. Meanwhile the shell reads the records around the
    // day by position, and searches from them one way and then the other; none of them is to come onto the grid but
    // through the search.
    bool deleting_ = false;
    bool lines_left_offered_ = false;  // a step from the day deleted has stood on the lines it left
};

}  // namespace
}  // namespace jc::tsdaily

jc::Ending jc::run_tsdaily(Platform& platform) {
    Shell shell(platform);
    tsdaily::TsDaily program(shell);
    return shell.run(program.form(), program.hooks());
}
