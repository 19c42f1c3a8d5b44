// The keyed-file service: every operation on every keyed file goes through `keyed_file_access`.
//
// - A read that finds nothing answers `not_found` and changes neither the buffer nor the current record.
// - Every successful read, insert and update sets `record_position` and `record_key`.
// - `update` and `remove` apply to the current record, and only while it is stored as it was last read or written.
// - `fetch_key` and `search_start` build their key from the buffer, edits included.
// - Anything that is not a FileStatus (a missing or damaged file, a full disk) comes back as `error_number`.
#pragma once

#include <memory>
#include <vector>

#include "runtime/field.h"
#include "runtime/file_call_block.h"
#include "runtime/keyed/open_file.h"
#include "runtime/shared_common.h"

namespace jc {

class KeyedFileService {
public:
    // `common` supplies the data path and, for a create, the CreateSpec.
    explicit KeyedFileService(const SharedCommon& common) : common_(common) {}

    // Performs `block.op` with `record` as the file's record buffer.
    void keyed_file_access(FileCallBlock& block, Field record);

    // The file open in `slot`, or null.
    OpenFile* file_in(int slot);

private:
    friend class ReadAhead;

    FileStatus perform(FileCallBlock& block, Field record);
    void open(FileCallBlock& block, Field record);
    void close(FileCallBlock& block);
    FileStatus read(OpenFile& file, int key_number, const FileCallBlock& block, Field record) const;

    const SharedCommon& common_;
    std::vector<std::unique_ptr<OpenFile>> slots_;
    bool read_ahead_ = false;
};

// While one lives, runs of `get_next` or `get_previous` are fetched in batches. It must not span a pause: the
// records of a batch are as they were when it was fetched.
class ReadAhead {
public:
    explicit ReadAhead(KeyedFileService& service);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

private:
    KeyedFileService& service_;
    bool was_on_;
};

}  // namespace jc
