// The program's main file as the shell reaches it: only ever through the `main_file_op` hook.
#pragma once

#include <optional>
#include <string>

#include "datafiles/access_routine.h"
#include "shell/hooks.h"

namespace jc {

struct SavedPosition {
    RecordPosition record_position = 0;  // 0: none
    std::string record_key;
};

class MainFile {
public:
    MainFile(FileCalls& calls, const Hooks& hooks) : calls_(calls), hooks_(hooks) {}

    FileStatus perform(KeyedFileOp op);
    bool succeeds(KeyedFileOp op) { return perform(op) == FileStatus::ok; }

    SavedPosition save_record_position();
    // False when the record can no longer be read.
    bool get_saved_record(const SavedPosition& saved_position);
    // The key of the record in the buffer, edits included; good until the next fetch.
    const std::string& fetch_key();

private:
    FileCalls& calls_;
    const Hooks& hooks_;
};

}  // namespace jc
