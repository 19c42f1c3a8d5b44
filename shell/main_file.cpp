/*
 * Sends the shell's file operations through main_file_op; status, position and key travel in the
 * FileCalls block that both sides share.
 */
#include "shell/main_file.h"

#include "runtime/save_steps.h"

namespace jc {
namespace {

// For a program whose save is this one write, when the disk failed only after it was stored.
std::string stored_as_asked(KeyedFileOp op) {
    switch (op) {
        case KeyedFileOp::insert: return "The record was saved.  " + std::string(do_not_enter_again);
        case KeyedFileOp::update: return "The record was changed.";
        default: return "The record was deleted.";
    }
}

}  // namespace

FileStatus MainFile::perform(KeyedFileOp op) {
    try {
        return calls_.block.status = hooks_.main_file_op(op);
    } catch (Error& error) {
        const bool writes = op == KeyedFileOp::insert || op == KeyedFileOp::update || op == KeyedFileOp::remove;
        // Adds the reassurance only if the write was stored and no aftermath has been told yet.
        // The error is caught by reference, so the rethrown one carries the text.
        if (writes && error.stored() && error.aftermath().empty()) error.tell_aftermath(stored_as_asked(op));
        throw;
    }
}

SavedPosition MainFile::save_record_position() {
    // A failed call returns position 0, which stands for none.
    if (!succeeds(KeyedFileOp::get_position)) return {};
    return {calls_.block.record_position, calls_.block.record_key};
}

bool MainFile::get_saved_record(const SavedPosition& saved_position) {
    // get_direct finds its record by this position and key, so both must be set first.
    calls_.block.record_position = saved_position.record_position;
    calls_.block.record_key = saved_position.record_key;
    return succeeds(KeyedFileOp::get_direct);
}

const std::string& MainFile::fetch_key() {
    perform(KeyedFileOp::fetch_key);
    return calls_.fetched_key;
}

}  // namespace jc
