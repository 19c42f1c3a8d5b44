#include "tests/support/faults.h"

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include <sqlite3.h>

#include <array>
#include <csignal>
#include <map>
#include <memory>
#include <optional>

#include "runtime/text.h"

namespace jc::test {
namespace {

void run_and_restore(const std::function<void()>& work, const std::function<void()>& restore) {
    try {
        work();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Stands between the keyed files and the system's own file layer, and refuses writes as a full disk would. Each
// file keeps the system's state and methods; only its write is taken over.
struct Disk {
    sqlite3_vfs own{};
    sqlite3_vfs* system = nullptr;
    std::optional<int> writes_left;  // none: not filling
    bool full = false;
    std::optional<FailingDisk::Step> failing;  // none: nothing fails by itself
    int steps_before_failure = 0;
    bool failed = false;
    std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> with_own_write;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> system_methods;
};

Disk disk;

// True when this step of the kind being failed is the one chosen.
bool fails_now(FailingDisk::Step step) {
    if (disk.failing != step || disk.failed) return false;
    disk.failed = disk.steps_before_failure-- == 0;
    return disk.failed;
}

int write_unless_full(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (disk.full) return SQLITE_FULL;
    if (fails_now(FailingDisk::Step::write)) {
        errno = EIO;  // as the system's own write leaves it, for the error to name the cause
        return SQLITE_IOERR_WRITE;
    }
    return disk.system_methods.at(file->pMethods)->xWrite(file, data, amount, offset);
}

template <typename Call>
Call system_call(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

int sync_unless_failing(int descriptor, int (*sync)(int)) {
    if (fails_now(FailingDisk::Step::sync)) {
        errno = EIO;
        return -1;
    }
    return sync(descriptor);
}

// Every write to a keyed file begins with its rollback journal, so this is where one write ends and the next begins.
int open_on_disk(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 && disk.writes_left && (*disk.writes_left)-- <= 0) disk.full = true;
    const int result = disk.system->xOpen(disk.system, name, file, flags, out_flags);
    if (file->pMethods == nullptr) return result;
    auto& own = disk.with_own_write[file->pMethods];
    if (!own) {
        own = std::make_unique<sqlite3_io_methods>(*file->pMethods);
        own->xWrite = write_unless_full;
        disk.system_methods[own.get()] = file->pMethods;
    }
    file->pMethods = own.get();
    return result;
}

void install_disk() {
    sqlite3_initialize();
    disk.system = sqlite3_vfs_find(nullptr);
    disk.own = *disk.system;
    disk.own.zName = "filling-disk";
    disk.own.pNext = nullptr;
    disk.own.xOpen = open_on_disk;
    disk.writes_left.reset();
    disk.full = false;
    disk.failing.reset();
    disk.failed = false;
    sqlite3_vfs_register(&disk.own, 1);
}

void remove_disk() {
    disk.failing.reset();
    sqlite3_vfs_unregister(&disk.own);
    sqlite3_vfs_register(disk.system, 1);
}

}  // namespace

FillingDisk::FillingDisk() {
    install_disk();
}

FillingDisk::~FillingDisk() {
    remove_disk();
}

void FillingDisk::fill_after(int writes) {
    disk.writes_left = writes;
}

bool FillingDisk::is_full() const {
    return disk.full;
}

FailingDisk::FailingDisk(Step step, int number) {
    install_disk();
    disk.failing = step;
    disk.steps_before_failure = number;
}

FailingDisk::~FailingDisk() {
    remove_disk();
}

bool FailingDisk::has_failed() const {
    return disk.failed;
}

testing::AssertionResult raises(ErrorNumber number, std::string_view words, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return testing::AssertionResult(error.number() == number && contains(error.what(), words)) << error.summary();
    }
    return testing::AssertionFailure() << "no error was raised";
}

void with_disk_full_at(rlim_t bytes, const std::function<void()>& work) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    run_and_restore(work, [&] { setrlimit(RLIMIT_FSIZE, &usual); });
}

// Root's powers are set aside, not its name: another user might not reach the temporary directory at all.
void as_ordinary_user(const std::function<void()>& work) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
    syscall(SYS_capget, &header, usual.data());
    auto powerless = usual;
    for (auto& powers : powerless) powers.effective = 0;
    syscall(SYS_capset, &header, powerless.data());
    run_and_restore(work, [&] { syscall(SYS_capset, &header, usual.data()); });
}

}  // namespace jc::test

// Every sync of the process passes here, SQLite's among them, so that a FailingDisk can fail any of them. The C
// library's declarations give the parameter names of their own.
extern "C" int fsync(int descriptor) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
    static const auto system_fsync = jc::test::system_call<int (*)(int)>("fsync");
    return jc::test::sync_unless_failing(descriptor, system_fsync);
}

extern "C" int fdatasync(int descriptor) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
    static const auto system_fdatasync = jc::test::system_call<int (*)(int)>("fdatasync");
    return jc::test::sync_unless_failing(descriptor, system_fdatasync);
}
