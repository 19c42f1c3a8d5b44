#include "charges/sole_record.h"

namespace jc {

bool SoleRecord::claim(const std::function<void()>& report_duplicate) {
    if (!lock_.take(common_.program_name + files_.jcmaster.client_job_category.text())) {
        screen_.color_normal();
        screen_.show_message_row(rule_message_row,
                                 "Another station is updating this record.   Press <Esc>, then retry.");
        screen_.beep();
        screen_.wait_enter_or_esc();
        screen_.clear_row(rule_message_row);
        return false;
    }
    if (!file_.has_twin()) return true;
    lock_.release();  // before the message, so that no station waits for this operator
    report_duplicate();
    return false;
}

FileStatus SoleRecord::main_file_op(KeyedFileOp op) {
    const FileStatus status = file_.esentry_main_file_op(op);
    if (ends_the_write(op, status)) lock_.release();
    return status;
}

void SoleRecord::error_hook(WayBack& way_back) {
    lock_.release();
    way_back.tsjob_error_hook();
}

// The shell reads a record again before it changes its key, and after an update that met another station's. It goes
// on to write only if the record is still as the operator was shown it.
bool SoleRecord::ends_the_write(KeyedFileOp op, FileStatus status) const {
    if (op == KeyedFileOp::insert || op == KeyedFileOp::update) return status != FileStatus::changed_since_read;
    if (op != KeyedFileOp::get_direct) return false;
    return status != FileStatus::ok || files_.jcmaster.whole != file_.old_charge().whole;
}

}  // namespace jc
