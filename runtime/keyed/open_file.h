// A keyed file as one program has it open: the store, and the record the program stands on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/keyed/record_store.h"

namespace jc {

// The record last read or written. It is remembered when deleted, so that stepping goes on from its place.
struct CurrentRecord {
    RecordPosition position = 0;
    std::string image;
    std::optional<std::string> image_when_read;  // set once an update has replaced `image`
};

// Key numbers must be usable ones. A read that finds nothing returns false and leaves the current record.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : store_(path) {}

    RecordStore& store() { return store_; }
    const FileDefinition& definition() const { return store_.definition(); }
    const CurrentRecord& current() const { return current_; }
    void return_to(CurrentRecord record);

    bool get_ge(int key_number, std::string_view key);
    bool get_equal(int key_number, std::string_view key);
    bool get_direct(RecordPosition position);
    // With `read_ahead`, a run of steps one way fetches ever larger batches.
    bool step(int key_number, Direction direction, bool read_ahead);
    // The current record if it exists and its key begins with `prefix`, else the nearest to where it was read.
    bool resume(int key_number, Direction direction, std::string_view prefix);

    FileStatus insert(std::string_view image);
    FileStatus update(std::string_view image);
    FileStatus remove();

    void drop_read_ahead();

private:
    struct Batch {
        int key_number = 0;
        Direction direction = Direction::forward;
        std::vector<RecordPosition> positions;
        std::string images;
        std::size_t taken = 0;
    };

    void stand_on(RecordPosition position, std::string_view image);
    void fetch_batch(int key_number, Direction direction, std::string_view past_image, std::size_t size);
    bool take_from_batch();

    RecordStore store_;
    CurrentRecord current_;
    Batch batch_;
};

}  // namespace jc
