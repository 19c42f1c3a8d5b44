/*
 * Stores the grid's lines in JCMASTER, or deletes them, one line at a time. rewrite_day and
 * delete_day take the employee's lock and compare every line that was read with its record before
 * the first write; write_day does neither itself. write_each walks the lines and keeps count of
 * those done, and line_save stores one record together with its journal entries. All of them work
 * through the one JCMASTER buffer, so each line is read or blanked there just before it is filled.
 * An Error on the way out gets an account of the whole day from day_aftermath.
 */
#include "programs/tsdaily/day_writer.h"

#include <algorithm>

#include "charges/audit_log.h"
#include "charges/saving.h"

namespace jc::tsdaily {
namespace {

// "1 to 3", "1, 3 and 9".
std::string line_numbers(const std::vector<std::size_t>& numbers) {
    // The numbers must be ascending, since a run grows only while the next number is one higher.
    // With 1, 2, 3, 5 the first run ends at index 2 and gives "1 to 3", then 5 stands alone.
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
        const std::string first = std::to_string(numbers[i]);
        if (end == i) {
            // A run of two stays two entries, so 6, 7, 9 reads "6, 7 and 9" and not "6 to 7 and
            // 9".
            runs.push_back(first);
        } else if (end == i + 1) {
            runs.push_back(first);
            runs.push_back(std::to_string(numbers[end]));
        } else {
            runs.push_back(first + " to " + std::to_string(numbers[end]));
        }
        i = end + 1;
    }
    return listed(runs);
}

// "Lines 1 to 3 of the day were written."
std::string lines_were(const std::vector<std::size_t>& numbers, std::string_view of_the_day, std::string_view done) {
    const bool one = numbers.size() == 1;
    return (one ? "Line " : "Lines ") + line_numbers(numbers) + std::string(of_the_day) + (one ? " was " : " were ") +
           std::string(done) + ".";
}

}  // namespace

std::string day_aftermath(const DayWords& words, const std::vector<std::size_t>& done, std::string_view line_under_way,
                          const std::vector<std::size_t>& not_done) {
    // An empty text for the line under way means that nothing of it is stored, so the lines not
    // done are not worth a sentence by themselves.
    if (done.empty() && line_under_way.empty()) return "";  // nothing of the day is stored
    std::string sentences;
    const auto add = [&sentences](std::string_view sentence) {
        if (!sentence.empty()) sentences.append(sentences.empty() ? "" : "  ").append(sentence);
    };
    if (!done.empty()) add(lines_were(done, " of the day", words.done));
    add(line_under_way);
    if (!not_done.empty()) add(lines_were(not_done, "", "not " + std::string(words.done)));
    // With no line left to do, even the line under way is stored, and advice to enter lines again
    // would have them charged twice.
    add(not_done.empty() ? words.advice_when_all : words.advice);
    return sentences;
}

bool DayWriter::tsdaily_any_line() {
    return std::ranges::any_of(grid_.lines(), [](const DayLine& line) { return !line.columns().is_empty(); });
}

bool DayWriter::has_billed_line() {
    return std::ranges::any_of(grid_.lines(), &DayLine::is_billed);
}

// New lines have no record to compare and pass. Each check reads a record into the JCMASTER
// buffer, so what the buffer held before is lost, and the first mismatch ends the search.
bool DayWriter::is_stored_as_read() {
    return std::ranges::all_of(grid_.lines(),
                               [this](const DayLine& line) { return !line.is_loaded() || stand_on(line); });
}

bool DayWriter::rewrite_day() {
    // Taken before the comparison and held until the function returns, so that check and writes
    // fall under one lock. A false return comes before the first write.
    const FileLock turn = lock_stored_time(files_, grid_.sheet().heading.time.employee_code);
    if (!is_stored_as_read()) return false;
    write_day();
    return true;
}

void DayWriter::write_day() {
    const KeptRecord in_hand(files_.jcmaster_io);
    write_each(saving_lines, [this](const DayLine& line, std::size_t number) { return write_line(line, number); });
}

bool DayWriter::delete_day() {
    const FileLock turn = lock_stored_time(files_, grid_.sheet().heading.time.employee_code);
    if (!is_stored_as_read()) return false;
    // Loaded lines go whether billed or not; nothing here tests for that. A line typed but never
    // stored has no record, and answers false so that it is not reported as deleted.
    write_each(deleting_lines, [this](const DayLine& line, std::size_t number) {
        if (!line.is_loaded()) return false;
        delete_line(line, number);
        return true;
    });
    return true;
}

// Nothing binds the writes of a day: when one fails, the lines before it are stored with their journal entries,
// the line under way as its own save tells, and none after it. A line typed again is charged twice.
void DayWriter::write_each(const DayWords& words,
                           const std::function<bool(const DayLine& line, std::size_t number)>& write) {
    const std::vector<DayLine>& lines = grid_.lines();
    std::vector<std::size_t> done;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        try {
            // Numbers shown to the operator start at 1. A line that was passed over goes into
            // neither list.
            if (write(lines[index], index + 1)) done.push_back(index + 1);
        } catch (Error& error) {
            std::vector<std::size_t> not_done;
            for (std::size_t later = index + 1; later < lines.size(); ++later) {
                // The same test that write_line applies, so a billed or blank line is not reported
                // as missing.
                if (is_written(lines[later], words)) not_done.push_back(later + 1);
            }
            if (error.aftermath().empty()) not_done.insert(not_done.begin(), index + 1);
            // The line's own account is built into that of the day. The error is caught by
            // reference, so the bare throw passes on the same object with the new text.
            error.tell_aftermath(day_aftermath(words, done, error.aftermath(), not_done));
            throw;
        }
    }
}

// Billed lines are invoices already, and a line left empty has nothing to store.
bool DayWriter::is_written(const DayLine& line, const DayWords& words) {
    if (words.deletes) return line.is_loaded();
    // A stored line that was emptied counts as written, because its record has to be deleted. A
    // billed line never does, even when loaded.
    return !line.is_billed() && (line.is_loaded() || !line.columns().is_empty());
}

bool DayWriter::write_line(const DayLine& line, std::size_t number) {
    if (!is_written(line, saving_lines)) return false;
    // An empty line that gets this far must be a loaded one, since is_written has turned away the
    // new empty ones; delete_line therefore has a record to work on.
    if (line.columns().is_empty()) {
        delete_line(line, number);
    } else if (line.is_loaded()) {
        rewrite_line(line, number);
    } else {
        insert_line(line, number);
    }
    return true;
}

// By position, since two lines of a day can have the same key.
bool DayWriter::stand_on(const DayLine& line) {
    // The direct read takes the position as its input, so it is set first. A failed read means the
    // record cannot be had there any more; a good one must still match byte for byte what was
    // loaded, including what the grid does not show.
    files_.block.record_position = line.loaded_position;
    return files_.jcmaster_io(KeyedFileOp::get_direct, by_employee_and_date) == FileStatus::ok &&
           record_.whole == line.loaded_image;
}

// Repeats the check for one line right before its write. It also leaves the stored record in the
// buffer and the file standing on it, which the update or delete that follows needs.
void DayWriter::tsdaily_locate_line_record(const DayLine& line) {
    if (stand_on(line)) return;
    throw Error(ErrorNumber::unexpected_state, "Another program changed a line while this day was being written.");
}

// Over whatever the buffer holds, so that a stored line keeps what other programs have put in its record.
void DayWriter::tsdaily_record_from_line(const DayLine& line) {
    // The stamp comes from the heading, so all lines written in one pass carry the same date and
    // time.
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

void DayWriter::insert_line(const DayLine& line, std::size_t number) {
    line_save(
        "Line " + std::to_string(number) + " was written.",
        [this, &line] {
            // The buffer still holds the record of an earlier line or read; without this the new
            // charge would inherit its other fields.
            record_.whole.blank();
            tsdaily_record_from_line(line);
            record_.serial_number.set(charge_next_serial(files_, SerialRule::room_for_a_day));
            record_.charge_class.set(ChargeClass::ordinary);
            start_trailer(record_, " ");
            return KeyedFileOp::insert;
        },
        [this] { return journal_of_add(files_); });
}

void DayWriter::rewrite_line(const DayLine& line, std::size_t number) {
    // Kept apart because the buffer is about to be overwritten, and the journal needs the charge
    // as it was.
    const Record<JobMasterRecord> old_charge = line.loaded();
    line_save(
        "Line " + std::to_string(number) + " was written.",
        [this, &line, &old_charge] {
            // This order matters: the read fills the buffer with the stored record, and only then
            // are the line's values laid over it. The other way round the read would wipe them
            // out.
            tsdaily_locate_line_record(line);
            tsdaily_record_from_line(line);
            mark_changed_after_posting(record_);
            // Only after the overlay does the buffer hold the new client, job and category. A line
            // moved to other work loses its links; one with merely different hours keeps them.
            if (record_.client_job_category != old_charge.client_job_category) clear_links(record_.time);
            return KeyedFileOp::update;
        },
        [this, &old_charge] {
            // Each line read is written again, with the stamp of this pass; only a changed one needs an adjustment.
            return journal_of_change(files_, old_charge, PostedChange::adjusted_when_changed);
        });
}

void DayWriter::delete_line(const DayLine& line, std::size_t number) {
    // Once the record is removed, this copy is what the journal entries are made from.
    const Record<JobMasterRecord> old_charge = line.loaded();
    line_save(
        "Line " + std::to_string(number) + " was deleted.",
        [this, &line] {
            tsdaily_locate_line_record(line);
            return KeyedFileOp::remove;
        },
        [this, &old_charge] { return journal_of_delete(files_, old_charge); });
}

// One line is a save of its own: its record, then the journal entries that go with it.
void DayWriter::line_save(std::string_view saved, const std::function<KeyedFileOp()>& prepare,
                          const std::function<std::vector<LaterWrite>()>& journal) {
    // prepare runs as an argument of the file call, so the buffer is ready before the file
    // operation starts, and the operation it returns is the one carried out.
    const FileStatus status = save_in_steps(
        saved, [this, &prepare] { return files_.jcmaster_io(prepare(), by_employee_and_date); }, journal, "");
    // A status alone would not stop the day; as an Error it reaches write_each, which ends the
    // loop and reports the lines.
    if (status != FileStatus::ok) throw Error(ErrorNumber::write_failed, "A line of the day could not be written.");
}

}  // namespace jc::tsdaily
