/*
 * Turns each lock name into one byte of a shared lock file and takes kernel locks on that byte
 * without blocking. Name locks are tried once, while file locks are tried again for as long as the
 * busy wait allows and then end in an error. The prefixes "name:" and "file:" keep the two kinds
 * apart when their names are equal.
 */
#include "runtime/locks.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "runtime/error.h"

namespace jc {
namespace {

// 64-bit FNV-1a, less two bits so that it is a valid file offset.
off_t place_of(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325U;
    // Unsigned, because a negative char would be widened with ones and change the upper bits of
    // the hash.
    for (const unsigned char byte : name) hash = (hash ^ byte) * 0x100000001B3U;
    return static_cast<off_t>(hash & 0x3FFFFFFFFFFFFFFFU);
}

// These locks belong to the open file, not the process: two stations in one process exclude each other too.
bool set_lock(const PlainFile& file, std::string_view name, short type) {
    // Zeroed because the kernel refuses this kind of lock unless l_pid is 0.
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = place_of(name);
    // The byte need not exist: a lock may lie beyond the end, so the file does not grow.
    range.l_len = 1;
    return fcntl(file.descriptor(), F_OFD_SETLK, &range) == 0;
}

}  // namespace

bool Locks::take_name_lock(std::string_view name) {
    return try_lock("name:" + std::string(name), LockKind::write);
}

void Locks::release_name_lock(std::string_view name) {
    unlock("name:" + std::string(name));
}

void Locks::lock_file(const std::string& file_name, LockKind kind) {
    std::string cause = "Another station has kept it busy for too long.";
    try {
        int attempt = 0;
        do {
            if (try_lock("file:" + file_name, kind)) return;
        } while (busy_wait_.pause(attempt++));
    } catch (const Error& error) {
        cause = error.what();
    }
    if (failures_ != nullptr) {
        failures_->file_name = file_name;
        failures_->op = KeyedFileOp::lock;
        failures_->status = FileStatus::ok;
        failures_->status2 = 0;
    }
    throw Error(ErrorNumber::lock_failed, "The file " + file_name + " could not be locked.  " + cause);
}

void Locks::unlock_file(const std::string& file_name) {
    unlock("file:" + file_name);
}

bool Locks::try_lock(const std::string& name, LockKind kind) {
    if (!file_) file_ = PlainFile::open_or_create(common_.data_path + "STATIONS.LCK");
    if (set_lock(*file_, name, kind == LockKind::read ? F_RDLCK : F_WRLCK)) return true;
    // These two mean that another holder is in the way; any other cause is a real failure.
    if (errno == EAGAIN || errno == EACCES) return false;
    throw file_error(file_->path(), errno);
}

void Locks::unlock(const std::string& name) {
    if (file_) set_lock(*file_, name, F_UNLCK);
}

FileLock::FileLock(Locks& locks, std::string file_name, LockKind kind)
    : locks_(locks), file_name_(std::move(file_name)) {
    // If this throws, the destructor does not run, so a lock never obtained is not released.
    locks_.lock_file(file_name_, kind);
}

}  // namespace jc
