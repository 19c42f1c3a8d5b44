/*
 * Checks the locks with two Locks objects on one directory, each acting as a station. They exclude
 * each other even within one process, because each opens the lock file for itself. Child processes
 * serve where a lock must end with its holder or at an exec.
 */
#include "runtime/locks.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/faults.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

class StationLocks : public testing::Test {
protected:
    TempDirectory directory_;
    // Declared before the two stations, which keep a reference to it. The path ends in a slash
    // because the lock file's name is appended directly.
    SharedCommon common_{.data_path = directory_.path() + "/"};
    Locks mine_{common_};
    Locks theirs_{common_};
};

TEST_F(StationLocks, ANameIsHeldByOneStationUntilThatOneReleasesIt) {
    EXPECT_TRUE(mine_.take_name_lock("EMP010"));
    // Asking again for a lock that the same station holds succeeds.
    EXPECT_TRUE(mine_.take_name_lock("EMP010"));
    EXPECT_TRUE(theirs_.take_name_lock("EMP011"));
    // This station does not hold EMP010, so the release must leave the other's lock in place, as
    // the next line checks.
    theirs_.release_name_lock("EMP010");
    EXPECT_FALSE(theirs_.take_name_lock("EMP010"));

    mine_.release_name_lock("EMP010");
    EXPECT_TRUE(theirs_.take_name_lock("EMP010"));
    EXPECT_FALSE(mine_.take_name_lock("EMP011"));
}

TEST_F(StationLocks, ANameNeverBecomesAPath) {
    // The length 3 keeps the zero byte and the "b" behind it in the name, and 5000 characters are
    // more than a file name can have.
    for (const std::string& name : {std::string("../x"), std::string("a/b"), std::string("a\0b", 3), std::string("a"),
                                    std::string(), std::string(5000, 'n')}) {
        EXPECT_TRUE(mine_.take_name_lock(name));
        EXPECT_FALSE(theirs_.take_name_lock(name));
    }
    // The single entry is the lock file, however many names were locked.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 1);
}

TEST_F(StationLocks, ReadersShareAFileAndAWriterWaitsForThem) {
    mine_.lock_file("WTPOST.DAT", LockKind::read);
    theirs_.lock_file("WTPOST.DAT", LockKind::read);
    theirs_.unlock_file("WTPOST.DAT");

    // Declared before the thread, which is joined first at the end of the test.
    std::atomic<bool> reading = true;
    const std::jthread writer([&] {
        const FileLock lock(theirs_, "WTPOST.DAT", LockKind::write);
        EXPECT_FALSE(reading);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Cleared before the unlock, so a writer that waited properly can only see false.
    reading = false;
    mine_.unlock_file("WTPOST.DAT");
}

TEST_F(StationLocks, TheyEndWithTheProcess) {
    ChildProcess holder([&](const Report& report) {
        theirs_.lock_file("WTPOST.DAT", LockKind::write);
        // Sent when both locks have been tried, so the parent does not test too early.
        report(theirs_.take_name_lock("EMP010"));
        sleep(60);
    });
    ASSERT_EQ(holder.next_report(), 1);
    EXPECT_FALSE(mine_.take_name_lock("EMP010"));

    holder.kill();
    EXPECT_TRUE(mine_.take_name_lock("EMP010"));
    EXPECT_NO_THROW(mine_.lock_file("WTPOST.DAT", LockKind::write));
}

TEST_F(StationLocks, TheyEndAtAChain) {
    const ChildProcess holder([&](const Report& report) {
        theirs_.lock_file("WTPOST.DAT", LockKind::write);
        report(theirs_.take_name_lock("EMP010"));
        execlp("sleep", "sleep", "60", nullptr);  // longer than anyone waits for a lock
    });
    ASSERT_EQ(holder.next_report(), 1);
    // The holder may not have reached its exec yet. This call waits, so it must precede the name
    // lock, which is tried only once.
    EXPECT_NO_THROW(mine_.lock_file("WTPOST.DAT", LockKind::write));
    EXPECT_TRUE(mine_.take_name_lock("EMP010"));
}

TEST_F(StationLocks, WhereNoLockCanBeKeptThatIsAnErrorAndNotARefusal) {
    common_.data_path += "gone/";
    FileCallBlock last_call{.file_name = "JCMASTER", .op = KeyedFileOp::get_first};
    Locks mine(common_, &last_call);
    // A name lock lets the lock file's own error through, while lock_file turns it into
    // lock_failed and enters itself in `last_call`.
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "gone/", [&] { mine.take_name_lock("EMP010"); }));
    EXPECT_TRUE(raises(ErrorNumber::lock_failed, "WTPOST.DAT", [&] { mine.lock_file("WTPOST.DAT", LockKind::read); }));
    EXPECT_EQ(last_call.file_name, "WTPOST.DAT") << "the error window names what waited, not the call before it";
    EXPECT_EQ(operation_name(last_call.op), "lock");
}

}  // namespace
}  // namespace jc::test
