#include "programs/ctlmain/control_file.h"

#include "programs/ctlmain/form.h"

namespace jc::ctlmain {

FileStatus ControlFile::perform(KeyedFileOp op) {
    if (op == KeyedFileOp::get_first) return read_record();
    if (op == KeyedFileOp::update) return rewrite_record();
    return files_.jccontrl_io(op);
}

FileStatus ControlFile::refuse_as_changed() {
    read_record();
    return FileStatus::changed_since_read;
}

const std::string& ControlFile::read_billing_month() const {
    return read_values_.at(billing_month_field - 1);
}

const std::string& ControlFile::read_billing_year() const {
    return read_values_.at(billing_year_field - 1);
}

// Never by key: the key is the status, which the first save of a new site changes.
FileStatus ControlFile::read_record() {
    const FileStatus status = files_.jccontrl_io(KeyedFileOp::get_first);
    read_values_ = form_values();
    return status;
}

FileStatus ControlFile::rewrite_record() {
    // Stations take their serial numbers under this lock, so even a busy site leaves the save its turn.
    const FileLock turn(files_.locks, files_.jccontrl_io.file_name(), LockKind::write);
    const std::vector<std::string> shown = read_values_;
    const std::vector<std::string> entered = form_values();
    const std::string control_status = files_.jccontrl.control_status.text();
    for (;;) {
        if (read_record() != FileStatus::ok) return FileStatus::not_found;
        if (read_values_ != shown) return FileStatus::changed_since_read;
        for (int field = 1; field < first_letterhead_field; ++field) form_.field_value(field).set(entered[field - 1]);
        files_.jccontrl.control_status.set(control_status);
        const FileStatus status = files_.jccontrl_io(KeyedFileOp::update);
        if (status != FileStatus::changed_since_read) return status;
    }
}

std::vector<std::string> ControlFile::form_values() const {
    std::vector<std::string> values;
    for (int field = 1; field < first_letterhead_field; ++field) values.push_back(form_.field_value(field).text());
    return values;
}

}  // namespace jc::ctlmain
