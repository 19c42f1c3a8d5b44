// One station's hold on one keyed file, straight on the service, for the service's own tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/keyed/keyed_file_service.h"
#include "runtime/text.h"

namespace jc::test {

class KeyedHandle {
public:
    // Opens nothing yet. `definition` gives the buffer its length and is what a `create` asks for.
    KeyedHandle(const std::string& directory, const FileDefinition& definition)
        : common{.data_path = directory + "/", .create_spec = definition.to_create_spec()},
          buffer(blanks(definition.record_length)) {}

    // An error number that comes back is raised, marked stored when the write was done all the same.
    FileStatus operator()(KeyedFileOp op, int key_number = 0) {
        block.op = op;
        block.key_number = key_number;
        service.keyed_file_access(block, Field(buffer));
        if (block.error_number != 0) {
            throw Error(static_cast<ErrorNumber>(block.error_number), block.error_text)
                .mark_stored(block.stored_despite_error);
        }
        return block.status;
    }

    // The same with `image` in the buffer.
    FileStatus operator()(KeyedFileOp op, std::string_view image, int key_number = 0) {
        Field(buffer).set(image);
        return (*this)(op, key_number);
    }

    // Every record along a key, without its trailing blanks.
    std::vector<std::string> records(int key_number = 0) {
        const ReadAhead read_ahead(service);
        std::vector<std::string> images;
        for (auto op = KeyedFileOp::get_first; (*this)(op, key_number) == FileStatus::ok; op = KeyedFileOp::get_next) {
            images.emplace_back(trim_right(buffer));
        }
        return images;
    }

    SharedCommon common;
    KeyedFileService service{common};
    FileCallBlock block{.file_name = "STOCK"};
    std::string buffer;
};

}  // namespace jc::test
