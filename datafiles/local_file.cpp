/*
 * Performs record operations on a plain file of equal slots, one station at a time under a lock.
 * local_file_dispatch fills in the call block, takes the lock, reopens the file if its name now
 * belongs to another one, and has perform do the work. Reads and writes leave behind a position
 * and an image: the position is where the next step or rewrite applies, and the image is what a
 * rewrite compares with the disk.
 */
#include "datafiles/local_file.h"

#include <utility>

#include "runtime/error.h"

namespace jc {

LocalFile::LocalFile(LocalFileServices services, std::string file_name, Field record)
    : services_(services), file_name_(std::move(file_name)), record_(record) {}

FileStatus LocalFile::local_file_dispatch(KeyedFileOp op) {
    FileCallBlock& block = services_.block;
    // Filled in before the work, so that after an error the block still names the failed call.
    block.op = op;
    block.file_name = station_file_name(file_name_);
    block.status = FileStatus::ok;
    // Closing what is not open must succeed even where no lock can be had: it is on the way out after an error.
    if (op == KeyedFileOp::init || (op == KeyedFileOp::close && !file_)) return block.status;

    // Depends on the reading operations standing together in KeyedFileOp. One placed outside this
    // run would take the write lock.
    const bool reads = op >= KeyedFileOp::get_equal && op <= KeyedFileOp::get_last;
    const FileLock lock(services_.locks, file_name_, reads ? LockKind::read : LockKind::write);
    // Another station may have put a new file in its place (a create does). What is read and written here must be
    // the file that the other programs find under the name, not one that is no longer in the directory.
    if (file_ && op != KeyedFileOp::close && !file_->is_named(path())) file_ = PlainFile::open_or_create(path());
    block.status = perform(op);
    block.file_slot = file_number_;
    block.record_position = last_position_;
    block.record_length = static_cast<int>(record_.width());
    return block.status;
}

FileStatus LocalFile::perform(KeyedFileOp op) {
    switch (op) {
        case KeyedFileOp::open: open(); return FileStatus::ok;
        case KeyedFileOp::close: close(); return FileStatus::ok;
        case KeyedFileOp::create: create(); return FileStatus::ok;
        case KeyedFileOp::reset:
            close();
            services_.block.op = KeyedFileOp::open;
            return FileStatus::ok;
        // With slots 1 and 2 filled and 3 empty the record goes to 3. Holes further down are not
        // reused, and with no filled slot the search gives 0, so the record goes to slot 1.
        case KeyedFileOp::insert:
            // Found and written under one lock, or two stations would take the same slot.
            write(filled_slot_from(record_count(), -1) + 1, record_);
            return FileStatus::ok;
        case KeyedFileOp::update: return rewrite(record_);
        case KeyedFileOp::remove: return rewrite(empty_slot());
        // The position comes from the caller's block, which each completed operation overwrites,
        // so it must be set just before the call.
        case KeyedFileOp::get_equal: return read(services_.block.record_position);
        case KeyedFileOp::get_next: return read(last_position_ + 1);
        case KeyedFileOp::get_previous: return read(last_position_ - 1);
        case KeyedFileOp::get_first: return read(filled_slot_from(1, 1));
        case KeyedFileOp::get_last: return read(filled_slot_from(record_count(), -1));
        default:
            throw Error(ErrorNumber::operation_not_provided,
                        "The plain file " + file_name_ + " does not provide this operation.");
    }
}

void LocalFile::open() {
    close();
    // Opened before a number is taken, so a failure here leaves no number in use.
    PlainFile opened = PlainFile::open_or_create(path());
    file_number_ = services_.file_numbers.free_file_number();
    file_ = std::move(opened);
    record_.blank();
    last_position_ = record_count();
}

void LocalFile::close() {
    if (!file_) return;
    file_.reset();
    // Needs the file number, which the next line sets to 0.
    services_.common.clear_file_open_flag(file_number_);
    services_.file_numbers.release(std::exchange(file_number_, 0));
}

void LocalFile::create() {
    replace_file(path(), empty_slot());
    open();
    // open() leaves the place at the one empty slot. With this image an update can fill it without
    // being refused as changed.
    last_image_ = empty_slot();
}

FileStatus LocalFile::rewrite(std::string_view image) {
    if (last_position_ < 1 || last_position_ > record_count()) return FileStatus::not_found;
    if (services_.common.control_string.multi_user() && slot(last_position_) != last_image_) {
        // Shows the other station's record and makes it the new image, so repeating the update
        // then succeeds unless the record changes again.
        read(last_position_);
        return FileStatus::changed_since_read;
    }
    write(last_position_, image);
    return FileStatus::ok;
}

FileStatus LocalFile::read(RecordPosition position) {
    if (position < 1 || position > record_count()) return FileStatus::not_found;
    last_image_ = slot(position);
    last_position_ = position;
    record_.set(last_image_);
    return FileStatus::ok;
}

void LocalFile::write(RecordPosition position, std::string_view image) {
    file().write((position - 1) * std::ssize(image), image);
    // Reached only when the write succeeded; after an error the old place and image still stand.
    last_image_ = image;
    last_position_ = position;
}

const PlainFile& LocalFile::file() const {
    if (!file_) throw Error(ErrorNumber::file_not_open, "The file " + file_name_ + " is not open.");
    return *file_;
}

std::int64_t LocalFile::record_count() const {
    // A piece of a record at the end is not counted: ten bytes of four-byte records make two.
    return file().size() / std::ssize(record_.view());
}

std::string LocalFile::slot(RecordPosition position) const {
    return file().read((position - 1) * std::ssize(record_.view()), record_.width());
}

RecordPosition LocalFile::filled_slot_from(RecordPosition position, int step) const {
    for (const std::int64_t count = record_count(); position >= 1 && position <= count; position += step) {
        if (slot(position) != empty_slot()) return position;
    }
    return 0;
}

}  // namespace jc
