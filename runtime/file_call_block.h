// The working values of a call on a data file. One block serves all files of a program, so it holds only the last
// call's values; that is what the error window reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jc {

enum class KeyedFileOp {
    init = -1,
    open = 0,
    close = 1,
    insert = 2,
    update = 3,
    remove = 4,  // `delete`, were that not a keyword
    get_equal = 5,
    get_next = 6,
    get_previous = 7,
    get_ge = 9,
    get_first = 12,
    get_last = 13,
    create = 14,
    get_position = 22,
    get_direct = 23,
    search_start = 26,
    fetch_key = 27,
    reset = 28,
    // How a search resumes after a write: the current record if it still exists and its key still begins with
    // `search_key`, otherwise the nearest one after, or before, the place where it stood when it was read.
    get_current_or_next = 30,
    get_current_or_previous = 31,
    // No call on a file: the wait for a lock that a save or a read takes first, as the error window names it when
    // the lock could not be had.
    lock = 90,
};

// The operation in words, for the error window.
std::string_view operation_name(KeyedFileOp op);

enum class FileStatus {
    ok = 0,
    not_found = 1,
    duplicate_key = 5,
    changed_since_read = 80,
};

// Identifies a record for as long as it exists and is never given out again; 0 is no record.
using RecordPosition = std::int64_t;

struct FileCallBlock {
    std::string file_name;
    KeyedFileOp op = KeyedFileOp::init;
    int file_handle = 0;
    int file_slot = 0;  // above 0 while the file is open
    int key_number = 0;
    FileStatus status = FileStatus::ok;
    int status2 = 0;  // the storage engine's own code for a failure
    int error_number = 0;
    int multi_user = 0;
    int lock_mode = 0;
    int field_file_number = 0;
    RecordPosition record_position = 0;
    int record_length = 0;
    std::string search_key;
    std::string record_key;  // one digit for the key number, then the key's segments
    int reserved = 0;

    std::string error_text;             // the sentence that goes with `error_number`
    bool stored_despite_error = false;  // the write was done all the same, and its results are set as after one
};

}  // namespace jc
