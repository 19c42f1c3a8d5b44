#include "shell/main_file.h"

namespace jc {

FileStatus MainFile::perform(KeyedFileOp op) {
    return calls_.block.status = hooks_.main_file_op(op);
}

SavedPosition MainFile::save_record_position() {
    if (!succeeds(KeyedFileOp::get_position)) return {};
    return {calls_.block.record_position, calls_.block.record_key};
}

bool MainFile::get_saved_record(const SavedPosition& saved_position) {
    calls_.block.record_position = saved_position.record_position;
    calls_.block.record_key = saved_position.record_key;
    return succeeds(KeyedFileOp::get_direct);
}

const std::string& MainFile::fetch_key() {
    perform(KeyedFileOp::fetch_key);
    return calls_.fetched_key;
}

}  // namespace jc
