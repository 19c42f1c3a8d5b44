// A plain file of fixed-length records, used with the same operations as a keyed file. Positions count from 1, a
// slot of zero bytes is empty, and every operation runs under the file's lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/field.h"
#include "runtime/file_call_block.h"
#include "runtime/locks.h"
#include "runtime/plain_file.h"
#include "runtime/shared_common.h"

namespace jc {

// What the plain files of one program share.
struct LocalFileServices {
    SharedCommon& common;
    FileCallBlock& block;
    Locks& locks;
    FileNumbers& file_numbers;
};

class LocalFile {
public:
    LocalFile(LocalFileServices services, std::string file_name, Field record);

    // Performs `op` with the record in the buffer; error 252 for those that need a key or a saved place.
    FileStatus local_file_dispatch(KeyedFileOp op);

private:
    FileStatus perform(KeyedFileOp op);
    void open();
    void close();
    void create();
    FileStatus rewrite(std::string_view image);
    FileStatus read(RecordPosition position);
    void write(RecordPosition position, std::string_view image);

    const PlainFile& file() const;
    std::string path() const { return services_.common.data_path + file_name_; }
    std::int64_t record_count() const;
    std::string slot(RecordPosition position) const;
    std::string empty_slot() const { return std::string(record_.width(), '\0'); }
    // The first filled slot from `position` on in steps of 1 or -1; 0 when there is none.
    RecordPosition filled_slot_from(RecordPosition position, int step) const;

    LocalFileServices services_;
    std::string file_name_;
    Field record_;
    std::optional<PlainFile> file_;
    int file_number_ = 0;
    RecordPosition last_position_ = 0;
    std::string last_image_;
};

}  // namespace jc
