/*
 * Runs every keyed-file operation through one call block that all files share. A routine puts in
 * the operation, the file name and its own handle and slot, and keeps the handle and slot that
 * come back for its next call. A status goes back to the caller, while an error number is thrown.
 * What stands in the block lasts only until the next call on any file.
 */
#include "datafiles/access_routine.h"

#include <utility>

#include "runtime/error.h"

namespace jc {

void FileCalls::keyed_file_call(Field record) {
    service.keyed_file_access(block, record);
    if (block.error_number != 0) {
        throw Error(static_cast<ErrorNumber>(block.error_number), block.error_text)
            .mark_stored(block.stored_despite_error);
    }
    if (block.op == KeyedFileOp::fetch_key) fetched_key = block.record_key;
}

AccessRoutine::AccessRoutine(FileCalls& calls, FileDescription description)
    : calls_(calls), description_(std::move(description)) {}

FileStatus AccessRoutine::operator()(KeyedFileOp op, int key_number) {
    FileCallBlock& block = calls_.block;
    block.op = op;
    block.key_number = key_number;
    // This is the answer a skipped file gives, since nothing below changes it.
    block.status = FileStatus::ok;
    if (!skipped()) {
        if (description_.before_call) description_.before_call();
        block.file_name = description_.file_name;
        block.file_handle = file_handle_;
        block.file_slot = file_slot_;
        calls_.keyed_file_call(description_.record);
        file_handle_ = block.file_handle;
        file_slot_ = block.file_slot;

        if (op == KeyedFileOp::get_equal && block.status != FileStatus::ok && !description_.not_found_text.empty()) {
            description_.name_field.set(description_.not_found_text);
        }
        if (file_slot_ > 0) calls_.current_record = description_.record;
    }
    // Runs for a skipped file too: WTCAT needs that to show its "not installed" text.
    if (description_.after_call) description_.after_call();
    return block.status;
}

// Counts columns from 1: a name that begins 10 characters into the record gives 11. The name field
// must lie in the record's own buffer.
KeySegment AccessRoutine::name_place() const {
    const std::string_view name = description_.name_field;
    return {static_cast<int>(name.data() - description_.record.view().data()) + 1, static_cast<int>(name.size())};
}

KeptRecord::KeptRecord(AccessRoutine& file) : file_(file), buffer_(file.record().text()) {
    if (const OpenFile* open = file_.open_file()) current_ = open->current();
}

KeptRecord::~KeptRecord() {
    file_.record().set(buffer_);
    if (OpenFile* open = file_.open_file()) open->return_to(std::move(current_));
}

}  // namespace jc
