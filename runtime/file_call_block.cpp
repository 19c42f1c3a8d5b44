/*
 * Gives the word for a file operation that the error window shows.
 */
#include "runtime/file_call_block.h"

namespace jc {

std::string_view operation_name(KeyedFileOp op) {
    switch (op) {
        case KeyedFileOp::init: return "initialise";
        case KeyedFileOp::open: return "open";
        case KeyedFileOp::close: return "close";
        case KeyedFileOp::insert: return "insert";
        case KeyedFileOp::update: return "update";
        case KeyedFileOp::remove: return "delete";
        case KeyedFileOp::create: return "create";
        case KeyedFileOp::reset: return "reset";
        case KeyedFileOp::lock: return "lock";
        // All the get operations, search_start and fetch_key end here; a new operation that is no
        // read needs its own case.
        default: return "read";
    }
}

}  // namespace jc
