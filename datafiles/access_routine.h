// The way to a keyed file: each file has one access routine, which names the file and carries its buffer.
#pragma once

#include <functional>
#include <string>

#include "runtime/field.h"
#include "runtime/file_call_block.h"
#include "runtime/keyed/keyed_file_service.h"

namespace jc {

// What all the files of a program share.
struct FileCalls {
    KeyedFileService service;
    FileCallBlock block;
    std::string fetched_key;  // what the last fetch_key gave
    Field current_record;     // the whole record of the open file last accessed

    // Performs the call that stands in `block`; an error number that comes back is raised.
    void keyed_file_call(Field record);
};

struct FileDescription {
    std::string file_name;
    Field record;
    Field name_field;  // the name shown for a code
    std::string not_found_text;
    std::function<bool()> skip;  // true when the file's module is not installed
    std::function<void()> before_call;
    std::function<void()> after_call;
};

class AccessRoutine {
public:
    AccessRoutine(FileCalls& calls, FileDescription description);

    // Performs `op` on the file, with its record in the buffer. After a failed `get_equal` the not-found text stands
    // in the name field. A file that is skipped answers `ok` to everything.
    FileStatus operator()(KeyedFileOp op, int key_number = 0);

    const std::string& file_name() const { return description_.file_name; }
    void rename(std::string file_name) { description_.file_name = std::move(file_name); }
    bool skipped() const { return description_.skip && description_.skip(); }
    Field record() const { return description_.record; }
    KeySegment name_place() const;
    // Null while the file is not open.
    OpenFile* open_file() const { return calls_.service.file_in(file_slot_); }

private:
    FileCalls& calls_;
    FileDescription description_;
    int file_handle_ = 0;
    int file_slot_ = 0;
};

// Lets a scope read other records of a file: at its end the buffer is back, and so is the current record as it was
// read. An update that follows therefore goes to the record the operator was shown and is judged against that.
class KeptRecord {
public:
    explicit KeptRecord(AccessRoutine& file);
    ~KeptRecord();
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;

    const std::string& buffer() const { return buffer_; }
    RecordPosition position() const { return current_.position; }

private:
    AccessRoutine& file_;
    std::string buffer_;
    CurrentRecord current_;
};

}  // namespace jc
