#include "programs/tsdaily/day_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "programs/tsdaily/notes.h"

namespace jc::tsdaily {
namespace {

bool is_line(const JobMasterRecord& record) {
    return record.record_type == RecordType::time_charge &&
           upper(record.source_code.letter()) != static_cast<char>(ChargeSource::quote_billing);
}

// The order in which they were entered.
void tsdaily_sort_lines_by_serial(std::vector<DayLine>& lines) {
    std::ranges::stable_sort(lines, {}, [](const DayLine& line) { return whole_value(line.loaded().serial_number); });
}

}  // namespace

HookStatus DayReader::tsdaily_search_started() {
    // The shell would match the criteria against the form, which holds no candidate.
    const auto take = [this](int field) { return std::exchange(shell_.search.search_text(field), ""); };
    criteria_.employee = take(employee_field);
    criteria_.month = take(month_field);
    criteria_.day = take(day_field);
    criteria_.year = take(year_field);

    record_.whole.blank();
    criteria_.store_in(record_.time);
    // The shell's limit knows no direction, so it would not let a search come back from wherever browsing has led.
    files_.block.search_key.clear();
    return HookStatus::go_on;
}

bool DayReader::meets_criteria(const DayKey& day) const {
    return day.employee.starts_with(criteria_.employee) && day.year.starts_with(criteria_.year) &&
           day.month.starts_with(criteria_.month) && day.day.starts_with(criteria_.day);
}

// True when no day further on, in the direction of `step`, can be of the employee searched for.
bool DayReader::is_past_the_employee(const DayKey& day, KeyedFileOp step) const {
    const int order = day.employee.compare(0, criteria_.employee.size(), criteria_.employee);
    return step == KeyedFileOp::get_next ? order > 0 : order < 0;
}

HookStatus DayReader::tsdaily_search_filter() {
    const DayKey day(record_.time);
    const bool wanted = !fn_is_blank(day.employee) && (shell_.search.browse_all || meets_criteria(day));
    return accept_if(wanted && show_stored_day(day));
}

FileStatus DayReader::go_to(const DayKey& day) {
    record_.whole.set(std::string(JobMasterRecord::length, '\0'));  // below any client, job and category
    day.store_in(record_.time);
    return files_.jcmaster_io(KeyedFileOp::get_ge, by_employee_and_date);
}

FileStatus DayReader::tsdaily_step_by_day(KeyedFileOp op) {
    const DayKey left(record_.time);
    if (!shell_.search.browse_all && is_past_the_employee(left, op)) return FileStatus::not_found;
    do {
        if (files_.jcmaster_io(op, by_employee_and_date) != FileStatus::ok) return FileStatus::not_found;
    } while (DayKey(record_.time) == left);
    return op == KeyedFileOp::get_previous ? go_to(DayKey(record_.time)) : FileStatus::ok;
}

bool DayReader::read_again(const std::function<void()>& news) {
    return show_stored_day(day_key, news) && go_to(day_key) == FileStatus::ok;
}

bool DayReader::has_billed_line() {
    return any_stored_line([this] { return record_.is_billed(); });
}

bool DayReader::is_larger_than_grid() {
    std::size_t count = 0;
    return any_stored_line([this, &count] { return ++count > grid_.capacity(); });
}

bool DayReader::stand_on_line_not_shown() {
    const auto is_shown = [this](RecordPosition position) {
        return std::ranges::any_of(grid_.lines(), [position](const DayLine& line) {
            return line.is_loaded() && line.loaded_position == position;
        });
    };
    std::optional<RecordPosition> not_shown;
    any_stored_line([this, &is_shown, &not_shown] {
        if (!is_shown(files_.block.record_position)) not_shown = files_.block.record_position;
        return not_shown.has_value();
    });
    if (!not_shown) return false;
    files_.block.record_position = *not_shown;
    return files_.jcmaster_io(KeyedFileOp::get_direct, by_employee_and_date) == FileStatus::ok;
}

bool DayReader::any_stored_line(const std::function<bool()>& test) {
    const KeptRecord in_hand(files_.jcmaster_io);
    for (FileStatus status = go_to(day_key); status == FileStatus::ok && DayKey(record_.time) == day_key;
         status = files_.jcmaster_io(KeyedFileOp::get_next, by_employee_and_date)) {
        if (is_line(record_) && test()) return true;
    }
    return false;
}

// In key order. The file is left standing where it was.
std::vector<DayLine> DayReader::tsdaily_read_employee_day(const DayKey& day, std::size_t at_most) {
    const KeptRecord in_hand(files_.jcmaster_io);
    std::optional<WorkMessage> reading;  // not for the many keys that a search passes without finding a line
    std::vector<DayLine> lines;
    FileStatus status = go_to(day);
    while (status == FileStatus::ok && DayKey(record_.time) == day && lines.size() < at_most) {
        if (is_line(record_)) {
            lines.emplace_back(record_, files_.block.record_position);
            if (!reading) reading.emplace(screen_, note_row, reading_text(day));
        }
        status = files_.jcmaster_io(KeyedFileOp::get_next, by_employee_and_date);
    }
    return lines;
}

std::string DayReader::reading_text(const DayKey& day) const {
    const std::string date = common_.control_string.day_first() ? day.day + "-" + day.month : day.month + "-" + day.day;
    return "Reading in records for " + day.employee + " on " + date + "-" + day.year + " ...";
}

bool DayReader::show_stored_day(const DayKey& day, const std::function<void()>& news) {
    const std::size_t limit = grid_.capacity();
    std::vector<DayLine> lines = tsdaily_read_employee_day(day, limit + 1);
    if (lines.empty()) return false;
    const bool too_many = lines.size() > limit;
    if (too_many) lines.pop_back();

    day_key = day;
    const Record<JobMasterRecord> heading = lines.front().loaded();
    tsdaily_sort_lines_by_serial(lines);
    grid_.show_day(heading, std::move(lines));
    clear_notes(screen_);
    if (news) news();
    if (too_many) {
        // The warning is answered by <Esc> alone: the prompt and the field's hint of the search, step or save that
        // brought the day here offer other keys. A change that goes on shows its own again.
        screen_.clear_message_rows();
        show_note(screen_, "Warning !   More entries exist than this program can edit (" + std::to_string(limit) +
                               ").  Press <Esc>.");
        wait_for_warning_to_be_read(screen_);
    }
    return true;
}

}  // namespace jc::tsdaily
