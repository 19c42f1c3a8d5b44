#include "programs/tsdaily/day_writer.h"

#include <algorithm>

#include "charges/audit_log.h"
#include "charges/saving.h"

namespace jc::tsdaily {

bool DayWriter::tsdaily_any_line() {
    return std::ranges::any_of(grid_.lines(), [](const DayLine& line) { return !line.columns().is_empty(); });
}

bool DayWriter::has_billed_line() {
    return std::ranges::any_of(grid_.lines(), &DayLine::is_billed);
}

bool DayWriter::is_stored_as_read() {
    return std::ranges::all_of(grid_.lines(),
                               [this](const DayLine& line) { return !line.is_loaded() || stand_on(line); });
}

bool DayWriter::rewrite_day() {
    const FileLock turn = lock_stored_time(files_, grid_.sheet().heading.time.employee_code);
    if (!is_stored_as_read()) return false;
    write_day();
    return true;
}

void DayWriter::write_day() {
    const KeptRecord in_hand(files_.jcmaster_io);
    telling_what_is_stored("Part of the day was written.  Check the day before you enter it again.",
                           [this] { write_lines(); });
}

// Nothing binds the writes of a day: the lines before the failure are stored with their journal entries, and one
// that is typed again is charged twice.
void DayWriter::telling_what_is_stored(std::string_view aftermath, const std::function<void()>& writes) {
    stored_any_ = false;
    try {
        writes();
    } catch (Error& error) {
        if (stored_any_) error.tell_aftermath(std::string(aftermath));
        throw;
    }
}

void DayWriter::write_lines() {
    for (const DayLine& line : grid_.lines()) {
        const bool empty = line.columns().is_empty();
        if (line.is_billed() || (empty && !line.is_loaded())) continue;
        if (empty) {
            delete_line(line);
        } else if (line.is_loaded()) {
            rewrite_line(line);
        } else {
            insert_line(line);
        }
    }
}

bool DayWriter::delete_day() {
    const FileLock turn = lock_stored_time(files_, grid_.sheet().heading.time.employee_code);
    if (!is_stored_as_read()) return false;
    telling_what_is_stored("Part of the day was deleted.  Check the day.", [this] {
        for (const DayLine& line : grid_.lines()) {
            if (line.is_loaded()) delete_line(line);
        }
    });
    return true;
}

// By position, since two lines of a day can have the same key.
bool DayWriter::stand_on(const DayLine& line) {
    files_.block.record_position = line.loaded_position;
    return files_.jcmaster_io(KeyedFileOp::get_direct, by_employee_and_date) == FileStatus::ok &&
           record_.whole == line.loaded_image;
}

void DayWriter::tsdaily_locate_line_record(const DayLine& line) {
    if (stand_on(line)) return;
    throw Error(ErrorNumber::unexpected_state, "Another program changed a line while this day was being written.");
}

// Over whatever the buffer holds, so that a stored line keeps what other programs have put in its record.
void DayWriter::tsdaily_record_from_line(const DayLine& line) {
    const JobMasterRecord& heading = grid_.sheet().heading;
    line.store_in(record_);
    grid_.day_named().store_in(record_.time);
    record_.record_type.set(RecordType::time_charge);
    record_.source_code.set(ChargeSource::time_sheets);
    record_.stamp_year.set(heading.stamp_year);
    record_.stamp_month.set(heading.stamp_month);
    record_.stamp_day.set(heading.stamp_day);
    record_.stamp_hour.set(heading.stamp_hour);
    record_.stamp_minute.set(heading.stamp_minute);
}

void DayWriter::insert_line(const DayLine& line) {
    record_.whole.blank();
    tsdaily_record_from_line(line);
    record_.serial_number.set(charge_next_serial(files_, SerialRule::room_for_a_day));
    record_.charge_class.set(ChargeClass::ordinary);
    start_trailer(record_, " ");
    write(KeyedFileOp::insert);
    charge_log_add(files_);
}

void DayWriter::rewrite_line(const DayLine& line) {
    const Record<JobMasterRecord> old_charge = line.loaded();
    tsdaily_locate_line_record(line);
    tsdaily_record_from_line(line);
    mark_changed_after_posting(record_);
    if (record_.client_job_category != old_charge.client_job_category) clear_links(record_.time);
    write(KeyedFileOp::update);
    charge_log_change(files_, old_charge);
    if (record_.whole != old_charge.whole) charge_adjust_change(files_, old_charge);
}

void DayWriter::delete_line(const DayLine& line) {
    const Record<JobMasterRecord> old_charge = line.loaded();
    tsdaily_locate_line_record(line);
    write(KeyedFileOp::remove);
    charge_log_delete(files_, old_charge);
}

void DayWriter::write(KeyedFileOp op) {
    if (files_.jcmaster_io(op, by_employee_and_date) != FileStatus::ok) {
        throw Error(ErrorNumber::write_failed, "A line of the day could not be written.");
    }
    stored_any_ = true;
}

}  // namespace jc::tsdaily
