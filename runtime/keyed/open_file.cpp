/*
 * Moves one program's current record through a keyed store by key, by position or by steps, and
 * writes through that record. Steps are served from a batch of images fetched earlier; once it is
 * used up, the search goes on from the current record's key and position. Reads by key or position
 * and all writes empty the batch first, so that a later step does not hand out images read before
 * them.
 */
#include "runtime/keyed/open_file.h"

#include <algorithm>
#include <utility>

namespace jc {
namespace {

// A few milliseconds of reading: the longest that a search makes a writer at another station wait.
constexpr std::size_t largest_batch = 1024;

}  // namespace

void OpenFile::return_to(CurrentRecord record) {
    drop_read_ahead();
    current_ = std::move(record);
}

void OpenFile::stand_on(RecordPosition position, std::string_view image) {
    current_.position = position;
    current_.image = image;
    // An image left from an earlier record would make resume search from that record's key.
    current_.image_when_read.reset();
}

bool OpenFile::get_ge(int key_number, std::string_view key) {
    drop_read_ahead();
    bool found = false;
    store_.scan_from(key_number, key, [&](RecordPosition position, std::string_view image) {
        stand_on(position, image);
        found = true;
        return false;
    });
    return found;
}

bool OpenFile::get_equal(int key_number, std::string_view key) {
    drop_read_ahead();
    bool found = false;
    store_.scan_from(key_number, key, [&](RecordPosition position, std::string_view image) {
        // The scan begins at the first key not below `key`, so one record decides it. With 000004
        // and 000007 stored, a search for 000005 meets 000007 and fails.
        found = definition().key_of(key_number, image) == key;
        if (found) stand_on(position, image);
        return false;
    });
    return found;
}

bool OpenFile::get_direct(RecordPosition position) {
    drop_read_ahead();
    const auto image = store_.read(position);
    if (image) stand_on(position, *image);
    return image.has_value();
}

bool OpenFile::step(int key_number, Direction direction, bool read_ahead) {
    if (current_.position == 0) return false;
    if (!read_ahead || batch_.key_number != key_number || batch_.direction != direction) drop_read_ahead();
    if (take_from_batch()) return true;
    // A used-up batch has `taken` equal to its size, so a run fetches 1, 2, 4 and so on up to 1024
    // records. After a drop `taken` is 0 and the size starts again at 1.
    fetch_batch(key_number, direction, current_.image, std::clamp<std::size_t>(2 * batch_.taken, 1, largest_batch));
    return take_from_batch();
}

bool OpenFile::resume(int key_number, Direction direction, std::string_view prefix) {
    if (current_.position == 0) return false;
    drop_read_ahead();
    const auto stored = store_.read(current_.position);
    if (stored && definition().key_of(key_number, *stored).starts_with(prefix)) {
        stand_on(current_.position, *stored);
        return true;
    }
    // The place is that of the image as read: a record read under 10 and rewritten to 90 is
    // resumed beyond 10, not beyond 90.
    fetch_batch(key_number, direction, current_.image_when_read.value_or(current_.image), 1);
    return take_from_batch();
}

// `past_image` must not lie in the batch, which is cleared before the image is used.
void OpenFile::fetch_batch(int key_number, Direction direction, std::string_view past_image, std::size_t size) {
    drop_read_ahead();
    batch_.key_number = key_number;
    batch_.direction = direction;
    const std::pair from{definition().key_of(key_number, past_image), current_.position};
    const auto take = [this, size](RecordPosition position, std::string_view image) {
        batch_.positions.push_back(position);
        batch_.images += image;
        return batch_.positions.size() < size;
    };
    store_.scan_past(key_number, from.first, from.second, direction, take);
    if (batch_.positions.empty()) return;

    // A record that no longer agrees with the index would lead a scan round in a circle for ever.
    const auto last = std::string_view(batch_.images).substr(batch_.images.size() - definition().record_length);
    const std::pair reached{definition().key_of(key_number, last), batch_.positions.back()};
    // Pairs compare by key, then position. Forward from (000005, 12), ending at (000005, 13) or
    // (000006, 3) is progress, but (000005, 12) is not.
    if (direction == Direction::forward ? reached <= from : reached >= from) throw store_.damaged();
}

bool OpenFile::take_from_batch() {
    if (batch_.taken == batch_.positions.size()) return false;
    const std::size_t length = definition().record_length;
    stand_on(batch_.positions[batch_.taken], std::string_view(batch_.images).substr(batch_.taken * length, length));
    ++batch_.taken;
    return true;
}

void OpenFile::drop_read_ahead() {
    batch_.positions.clear();
    batch_.images.clear();
    batch_.taken = 0;
}

FileStatus OpenFile::insert(std::string_view image) {
    drop_read_ahead();
    const auto position = store_.insert(image);
    if (!position) return FileStatus::duplicate_key;
    stand_on(*position, image);
    return FileStatus::ok;
}

FileStatus OpenFile::update(std::string_view image) {
    drop_read_ahead();
    const FileStatus status = store_.update(current_.position, current_.image, image);
    if (status == FileStatus::ok) {
        // Only the first update since the read saves the old image, and it must do so before the
        // next line overwrites it.
        if (!current_.image_when_read) current_.image_when_read = current_.image;
        current_.image = image;
    }
    return status;
}

FileStatus OpenFile::remove() {
    drop_read_ahead();
    return store_.remove(current_.position, current_.image);
}

}  // namespace jc
