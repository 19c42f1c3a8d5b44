#include "charges/audit_log.h"

namespace jc {
namespace {

// Both journals hold an action letter followed by as much of the record as they have room for.
void write_entry(DataFiles& files, AccessRoutine& journal, LogAction action, const JobMasterRecord& charge) {
    const FileCallBlock main_write = files.block;
    journal.record().set(static_cast<char>(action) + charge.whole.text());
    journal(KeyedFileOp::insert);
    files.block = main_write;
}

}  // namespace

void charge_log_add(DataFiles& files) {
    write_entry(files, files.jclog_io, LogAction::added, files.jcmaster);
}

void charge_log_change(DataFiles& files, const JobMasterRecord& old_charge) {
    write_entry(files, files.jclog_io, LogAction::changed_from, old_charge);
    write_entry(files, files.jclog_io, LogAction::changed_to, files.jcmaster);
}

void charge_log_delete(DataFiles& files, const JobMasterRecord& old_charge) {
    write_entry(files, files.jclog_io, LogAction::deleted, old_charge);
}

void charge_adjust_change(DataFiles& files, const JobMasterRecord& old_charge) {
    if (files.jcmaster.time.posted_flag != "Y") return;
    write_entry(files, files.jctimadj_io, LogAction::changed_from, old_charge);
    write_entry(files, files.jctimadj_io, LogAction::changed_to, files.jcmaster);
}

void charge_adjust_delete(DataFiles& files, const JobMasterRecord& old_charge) {
    if (old_charge.time.posted_flag == "Y") write_entry(files, files.jctimadj_io, LogAction::deleted, old_charge);
}

}  // namespace jc
