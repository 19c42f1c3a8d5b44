// Locks that hold between stations. They are kernel locks on one file in the data directory, each name encoded as
// the place of one byte in it, so they end with the process and at a chain, and a name never becomes a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/busy_wait.h"
#include "runtime/file_call_block.h"
#include "runtime/plain_file.h"
#include "runtime/shared_common.h"

namespace jc {

enum class LockKind { read, write };

class Locks {
public:
    // A lock that cannot be had is entered in `failures`, when given, as the file and operation of the last call: the
    // error window names the file that could not be locked and the wait for its lock, not the call made before it.
    explicit Locks(const SharedCommon& common, FileCallBlock* failures = nullptr)
        : common_(common), failures_(failures) {}

    // Never waits: false when another station holds `name`.
    bool take_name_lock(std::string_view name);
    // Releasing a name that is not held does nothing.
    void release_name_lock(std::string_view name);

    // Waits as for a busy keyed file; error 249 when the lock cannot be had. Readers share a file.
    void lock_file(const std::string& file_name, LockKind kind);
    void unlock_file(const std::string& file_name);

private:
    bool try_lock(const std::string& name, LockKind kind);
    void unlock(const std::string& name);

    const SharedCommon& common_;
    FileCallBlock* failures_;
    std::optional<PlainFile> file_;
    BusyWait busy_wait_;
};

// Holds `lock_file` for a scope.
class FileLock {
public:
    FileLock(Locks& locks, std::string file_name, LockKind kind);
    ~FileLock() { locks_.unlock_file(file_name_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    Locks& locks_;
    std::string file_name_;
};

}  // namespace jc
