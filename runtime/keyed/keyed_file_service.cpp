/*
 * Carries out the keyed-file operation that a FileCallBlock asks for and turns an Error into
 * fields of that block. keyed_file_access clears the old result, perform handles opening and
 * closing apart from work on an open file, and read copies a record that was found into the
 * caller's buffer. The open files sit in slots_, where the block's file_slot finds them, so a file
 * has to be opened before records can be reached. A ReadAhead object switches batching on for the
 * whole service while it lives.
 */
#include "runtime/keyed/keyed_file_service.h"

#include <algorithm>
#include <utility>

#include "runtime/error.h"
#include "runtime/text.h"

namespace jc {
namespace {

// Replaces `key` by the key number as one character and the segments at full width; unlike
// leading_key it keeps trailing blanks.
void build_record_key(const FileDefinition& definition, int key_number, std::string_view record, std::string& key) {
    key.assign(1, static_cast<char>('0' + key_number));
    definition.append_key(key_number, record, key);
}

// The key as far as the operator has filled it in.
std::string leading_key(const FileDefinition& definition, int key_number, std::string_view record) {
    std::string key(1, static_cast<char>('0' + key_number));
    for (const auto [start, length] : definition.keys[key_number]) {
        const std::string_view segment = record.substr(start - 1, length);
        // Whatever follows a blank segment is dropped, because the result has to be a prefix of a
        // full key.
        if (fn_is_blank(segment)) break;
        key += segment;
    }
    // Blanks go only at the end: AB in a segment of four becomes 0AB, while AB, two blanks and a 1
    // in the next segment keep their gap.
    return std::string(trim_right(key));
}

void check_record_length(const std::string& subject, const FileDefinition& definition, Field record) {
    if (static_cast<std::size_t>(definition.record_length) == record.width()) return;
    throw Error(ErrorNumber::wrong_record_length, subject + " has records of " +
                                                      std::to_string(definition.record_length) + " bytes, not " +
                                                      std::to_string(record.width()) + ".");
}

void report(const Error& error, FileCallBlock& block) {
    block.error_number = static_cast<int>(error.number());
    block.error_text = error.what();
}

}  // namespace

void KeyedFileService::keyed_file_access(FileCallBlock& block, Field record) {
    block.status = FileStatus::ok;
    block.status2 = 0;
    block.error_number = 0;
    block.stored_despite_error = false;
    try {
        // When this throws, status keeps the ok set above, so error_number is what tells the
        // caller of the failure.
        block.status = perform(block, record);
        // The slot is looked up after the operation, because an open has only now filled it in and
        // a close has cleared it.
        if (OpenFile* file = file_in(block.file_slot)) {
            if (const std::optional<Error> error = file->store().take_error_after_write()) {
                report(*error, block);
                block.stored_despite_error = true;
            }
        }
    } catch (const DatabaseError& error) {
        // This handler has to precede the one for Error, which would catch the exception too and
        // leave status2 at 0.
        block.status2 = error.result_code();
        report(error, block);
    } catch (const Error& error) {
        report(error, block);
    }
}

OpenFile* KeyedFileService::file_in(int slot) {
    return slot >= 1 && slot <= std::ssize(slots_) ? slots_[slot - 1].get() : nullptr;
}

FileStatus KeyedFileService::perform(FileCallBlock& block, Field record) {
    using enum KeyedFileOp;
    switch (block.op) {
        case init: slots_.clear(); return FileStatus::ok;
        case create:
        case open: this->open(block, record); return FileStatus::ok;
        case close: this->close(block); return FileStatus::ok;
        default: break;
    }

    OpenFile* file = file_in(block.file_slot);
    if (file == nullptr) throw Error(ErrorNumber::file_not_open, "The file " + block.file_name + " is not open.");
    const FileDefinition& definition = file->definition();
    const int key_number = definition.usable_key(block.key_number);
    FileStatus status = FileStatus::ok;
    switch (block.op) {
        case fetch_key: build_record_key(definition, key_number, record, block.record_key); return status;
        case search_start: block.search_key = leading_key(definition, key_number, record); return status;
        case remove: return file->remove();
        case insert: status = file->insert(record); break;
        case update: status = file->update(record); break;
        case get_position: status = file->current().position != 0 ? FileStatus::ok : FileStatus::not_found; break;
        default: status = read(*file, key_number, block, record);
    }
    if (status == FileStatus::ok) {
        block.record_position = file->current().position;
        build_record_key(definition, key_number, file->current().image, block.record_key);
    }
    return status;
}

FileStatus KeyedFileService::read(OpenFile& file, int key_number, const FileCallBlock& block, Field record) const {
    using enum KeyedFileOp;
    const auto key = [&] { return file.definition().key_of(key_number, record); };
    // search_key starts with the key number, as leading_key writes it. That character is cut off
    // to leave the bare key, and an empty search_key stays empty.
    const auto searched = [&] { return std::string_view(block.search_key).substr(block.search_key.empty() ? 0 : 1); };
    bool found = false;
    switch (block.op) {
        case get_equal: found = file.get_equal(key_number, key()); break;
        case get_ge: found = file.get_ge(key_number, key()); break;
        // An empty key sorts before all others, so the first record at or after it is the first in
        // this key's order.
        case get_first: found = file.get_ge(key_number, ""); break;
        case get_next: found = file.step(key_number, Direction::forward, read_ahead_); break;
        case get_previous: found = file.step(key_number, Direction::backward, read_ahead_); break;
        case get_direct: found = file.get_direct(block.record_position); break;
        case get_current_or_next: found = file.resume(key_number, Direction::forward, searched()); break;
        case get_current_or_previous: found = file.resume(key_number, Direction::backward, searched()); break;
        default:
            throw Error(ErrorNumber::operation_not_provided,
                        "The keyed file " + block.file_name + " does not provide this operation.");
    }
    if (!found) return FileStatus::not_found;
    record.set(file.current().image);
    return FileStatus::ok;
}

void KeyedFileService::open(FileCallBlock& block, Field record) {
    const std::string path = keyed_file_path(common_.data_path, block.file_name);
    if (block.op == KeyedFileOp::create) {
        const FileDefinition definition = FileDefinition::from_create_spec(common_.create_spec);
        // Checked first: a file that no program can open would stay after the entry had been put right.
        check_record_length("The dictionary entry for " + path, definition, record);
        RecordStore::create(path, definition);  // changes nothing when another station was first
    }
    auto file = std::make_unique<OpenFile>(path);
    check_record_length("The file " + path, file->definition(), record);

    // The block's old file is closed only once the new one is open and has the right length, so a
    // failure leaves the old one in place.
    close(block);
    // A slot freed by close is used again; otherwise the list grows by one. Slot numbers start at
    // 1, which leaves 0 for no file.
    auto slot = std::find(slots_.begin(), slots_.end(), nullptr);
    if (slot == slots_.end()) slot = slots_.emplace(slot);
    *slot = std::move(file);
    block.file_handle = block.file_slot = block.field_file_number = static_cast<int>(slot - slots_.begin()) + 1;
    block.record_length = static_cast<int>(record.width());
}

void KeyedFileService::close(FileCallBlock& block) {
    // The entry is emptied, not erased, since erasing it would shift the slot numbers that other
    // blocks hold.
    if (file_in(block.file_slot) != nullptr) slots_[block.file_slot - 1].reset();
    block.file_slot = 0;
}

ReadAhead::ReadAhead(KeyedFileService& service)
    : service_(service), was_on_(std::exchange(service.read_ahead_, true)) {}

ReadAhead::~ReadAhead() {
    // Restoring the former value lets these objects nest: the end of an inner one leaves batching
    // on for the outer.
    service_.read_ahead_ = was_on_;
    for (const auto& file : service_.slots_) {
        if (file) file->drop_read_ahead();
    }
}

}  // namespace jc
