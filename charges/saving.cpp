/*
 * Hands out serial numbers from the control record and prepares the parts of a charge that saving
 * touches. A number is taken by reading the counter, moving it on and writing it back, and it
 * counts as taken only when that write succeeds. The trailer and link functions change only the
 * record buffer, so the caller must still write the record.
 */
#include "charges/saving.h"

#include "runtime/error.h"

namespace jc {
namespace {

constexpr int highest_serial = 99999;
constexpr int most_lines_in_a_day = 40;

}  // namespace

std::string charge_next_serial(DataFiles& files, SerialRule rule) {
    // The repeat alone keeps numbers unique. The lock makes stations take turns, where otherwise a busy site would
    // have most of them lose the race again and again.
    const FileLock turn(files.locks, files.jccontrl_io.file_name(), LockKind::write);
    const Field counter = files.jccontrl.next_serial;
    for (;;) {
        // Every round reads the record afresh, so after an update that did not go through, the
        // next try starts from the counter as it now stands.
        if (files.jccontrl_io(KeyedFileOp::get_first) != FileStatus::ok) {
            throw Error(ErrorNumber::control_record_unreadable,
                        "JCCONTRL has no control record to take a serial number from.");
        }
        int serial = whole_value(counter);
        // With room for a day, 99959 is still used, since 99959 + 40 = 99999, but 99960 goes back
        // to 1.
        const bool restart =
            serial < 1 || (rule == SerialRule::room_for_a_day && serial + most_lines_in_a_day > highest_serial);
        if (restart) serial = 1;
        if (restart || rule == SerialRule::as_number) counter.set_right(std::to_string(serial));
        // Must come before the counter moves on, which overwrites the same field. Under the other
        // rules "00041" is taken with its zeros; as_number has just made it "   41".
        std::string taken = counter.text();
        counter.set_right(std::to_string(serial == highest_serial ? 1 : serial + 1));
        try {
            if (files.jccontrl_io(KeyedFileOp::update) == FileStatus::ok) return taken;
        } catch (Error& error) {
            throw error.mark_stored(false);  // the number is used up, but nothing of the charge is stored
        }
    }
}

FileLock lock_stored_time(DataFiles& files, Field employee_code) {
    // The employee's code is part of the lock's name, so stations working on different employees
    // do not wait for each other.
    return {files.locks, files.jcmaster_io.file_name() + " for employee " + employee_code.text(), LockKind::write};
}

void start_trailer(const JobMasterRecord& charge, std::string_view group_code) {
    const JobMasterTrailer& trailer = charge.trailer;
    for (const Field field : {trailer.trailer_flag, trailer.trailer_reference, trailer.trailer_year,
                              trailer.trailer_month, trailer.trailer_mark}) {
        field.blank();
    }
    trailer.post_state.set(PostState::entered);
    trailer.group_code.set(group_code);
}

void mark_changed_after_posting(const JobMasterRecord& charge) {
    // A record not yet posted keeps its state, as it will be posted with the change in it anyway.
    if (charge.trailer.post_state == PostState::posted) charge.trailer.post_state.set(PostState::changed_after_posting);
}

void clear_links(const TimeChargeRecord& time) {
    time.linked_client_code.blank();
    time.linked_job_number.blank();
    time.linked_billing_category.blank();
}

}  // namespace jc
