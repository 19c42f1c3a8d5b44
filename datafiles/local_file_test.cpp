/*
 * Tries LocalFile on files of four-byte records in a temporary directory. A Station holds
 * everything that one program shares with its plain files, so two of them over the same directory
 * act as two stations with separate positions, images and buffers. Expected file contents are
 * compared byte by byte, with four zero bytes for an empty slot.
 */
#include "datafiles/local_file.h"

#include <filesystem>
#include <set>

#include "runtime/text.h"
#include "tests/support/child_process.h"
#include "tests/support/faults.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using enum KeyedFileOp;
using enum FileStatus;

// One station's hold on a file of four-byte records.
struct Station {
    // The control string starts with multi-user on, so updates are compared with the disk until a
    // test turns it off.
    explicit Station(const TempDirectory& directory, const std::string& name = "POST.DAT")
        : common{.data_path = directory.path() + "/", .control_string = {"\x01"}},
          file({common, block, locks, numbers}, name, Field(buffer)) {}

    FileStatus operator()(KeyedFileOp op) { return file.local_file_dispatch(op); }
    FileStatus operator()(KeyedFileOp op, std::string_view image) {
        Field(buffer).set(image);
        return (*this)(op);
    }
    // The position and the record that a read arrives at.
    std::string read(KeyedFileOp op) {
        return (*this)(op) == ok ? std::to_string(block.record_position) + buffer : "end";
    }

    SharedCommon common;
    FileCallBlock block;
    Locks locks{common};
    FileNumbers numbers;
    std::string buffer = "????";
    // Declared last because it is built over the members above.
    LocalFile file;
};

class LocalFiles : public testing::Test {
protected:
    // Opens the file with these bytes in it.
    void start_with(std::string_view bytes) {
        replace_file(path_, bytes);
        mine_(open);
    }
    std::string stored() const { return read_whole_file(path_).value_or("(missing)"); }

    TempDirectory directory_;
    std::string path_ = directory_.path() + "/POST.DAT";
    const std::string empty_ = "\0\0\0\0"s;
    Station mine_{directory_};
};

TEST_F(LocalFiles, OpenMakesAMissingFileAndCloseGivesItsNumberBack) {
    // Filled with ones so that the bytes which close clears stand out: the two at offsets 334 and
    // 335 for file number 1, with their neighbours untouched.
    mine_.common.block.assign(SharedCommon::block_length, '\x01');
    EXPECT_EQ(mine_(close), ok);
    EXPECT_TRUE(raises(ErrorNumber::file_not_open, "POST.DAT", [&] { mine_(insert); }));

    mine_(open);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(mine_.buffer, "    ");
    EXPECT_EQ(mine_.block.file_slot, 1);
    mine_(close);
    EXPECT_EQ(mine_.block.file_slot, 0);
    EXPECT_EQ(mine_.common.block.substr(332, 6), "\x01\x01\0\0\x01\x01"s);
    EXPECT_EQ(mine_.numbers.free_file_number(), 1);
}

TEST_F(LocalFiles, InsertGoesAfterTheLastFilledSlot) {
    start_with("old.");
    mine_(create);
    EXPECT_EQ(stored(), empty_);
    for (const char* image : {"aaaa", "bbbb", "cccc"}) mine_(insert, image);
    EXPECT_EQ(mine_(remove), ok);
    mine_(get_first);
    EXPECT_EQ(mine_(remove), ok);
    // bbbb in slot 2 is now the last filled one, so dddd goes to slot 3 over the removed cccc, and
    // the hole in slot 1 stays.
    mine_(insert, "dddd");
    EXPECT_EQ(stored(), empty_ + "bbbbdddd");
}

TEST_F(LocalFiles, PositionsGoBeyondSixteenBits) {
    // 70,000 records, more than the 65,535 that sixteen bits can count.
    start_with(std::string(4 * 70'000, 'x'));
    EXPECT_EQ(mine_.block.record_position, 70'000);
    mine_(insert, "last");
    EXPECT_EQ(mine_.read(get_last), "70001last");
}

TEST_F(LocalFiles, FirstAndLastSkipEmptySlotsAndTheStepsDoNot) {
    start_with(empty_ + "aaaa" + empty_ + "bbbb" + empty_);
    EXPECT_EQ(mine_.read(get_first), "2aaaa");
    EXPECT_EQ(mine_.read(get_previous), "1" + empty_);
    EXPECT_EQ(mine_.read(get_previous), "end");
    EXPECT_EQ(mine_.read(get_last), "4bbbb");
    // Uses position 4, which get_last left in the block.
    EXPECT_EQ(mine_.read(get_equal), "4bbbb");
    EXPECT_EQ(mine_.read(get_next), "5" + empty_);
    EXPECT_EQ(mine_.read(get_next), "end");
    // A step past the end fails without moving the place.
    EXPECT_EQ(mine_.block.record_position, 5);

    start_with(empty_ + empty_);
    EXPECT_EQ(mine_.read(get_first), "end");
    EXPECT_EQ(mine_.read(get_last), "end");
}

TEST_F(LocalFiles, OnANetworkARecordChangedElsewhereIsShownAndNotOverwritten) {
    start_with("aaaa");
    Station theirs(directory_);
    theirs(open);
    theirs(get_first);
    mine_(get_first);

    EXPECT_EQ(theirs(update, "bbbb"), ok);
    // This station read aaaa and the disk holds bbbb, so the update is refused and bbbb is shown.
    // The second try is compared with bbbb and goes through.
    EXPECT_EQ(mine_(update, "mine"), changed_since_read);
    EXPECT_EQ(mine_.buffer, "bbbb");
    EXPECT_EQ(mine_(update, "mine"), ok);
    EXPECT_EQ(theirs(remove), changed_since_read);
    EXPECT_EQ(stored(), "mine");

    // The refused remove gave the other station the current record, so this update is accepted. In
    // single-user mode the next one overwrites it without comparing.
    theirs(update, "cccc");
    mine_.common.control_string.set(ControlOption::multi_user, 0);
    EXPECT_EQ(mine_(update, "solo"), ok);
}

TEST_F(LocalFiles, OperationsThatNeedAKeyAreNotProvided) {
    start_with("aaaa");
    for (const KeyedFileOp op : {get_ge, get_position, get_direct, search_start, fetch_key}) {
        EXPECT_TRUE(raises(ErrorNumber::operation_not_provided, "POST.DAT", [&] { mine_(op); }));
    }
}

TEST_F(LocalFiles, AFullDiskLeavesNoPieceOfARecord) {
    start_with("aaaa");
    // The second record would take bytes 4 to 7, so a limit of 6 falls in the middle of it.
    EXPECT_TRUE(raises(ErrorNumber::disk_full, path_, [&] { with_disk_full_at(6, [&] { mine_(insert, "bbbb"); }); }));
    EXPECT_EQ(stored(), "aaaa");
    mine_(insert, "cccc");
    EXPECT_EQ(stored(), "aaaacccc");
}

TEST_F(LocalFiles, AFileThatCannotBeUsedIsNamed) {
    replace_file(path_, "aaaa");
    fs::permissions(path_, fs::perms::owner_read);
    // Run as an ordinary user because root is not held back by file permissions.
    EXPECT_TRUE(raises(ErrorNumber::no_permission, path_, [&] { as_ordinary_user([&] { mine_(open); }); }));
    EXPECT_TRUE(raises(ErrorNumber::bad_name, "../POST.DAT", [&] { Station(directory_, "../POST.DAT")(open); }));

    Station lost(directory_);
    lost.common.data_path += "gone/";
    EXPECT_TRUE(raises(ErrorNumber::lock_failed, "POST.DAT", [&] { lost(open); }));
    // Closing a file that is not open needs no lock, so it succeeds even where the directory is
    // missing.
    EXPECT_EQ(lost(close), ok);
}

TEST_F(LocalFiles, ARecordGoesToTheFileThatHasTheNameNow) {
    start_with("aaaa");
    Station theirs(directory_);
    theirs(open);
    // Puts a new file under the name while the first station still holds the old one. Without a
    // reopen its insert would go to a file that no longer has a name.
    theirs(create);
    mine_(insert, "bbbb");
    EXPECT_EQ(stored(), "bbbb");

    replace_file(path_, "cccc");
    EXPECT_EQ(mine_.read(get_last), "1cccc");
    mine_(insert, "dddd");
    EXPECT_EQ(stored(), "ccccdddd");
}

TEST_F(LocalFiles, StationsAppendingTogetherLoseNothing) {
    constexpr int stations = 8;
    constexpr int records_each = 100;
    run_together(stations, [&](int station, const Report&) {
        mine_(open);
        // Each record carries a number of its own. The size then shows that no slot is missing,
        // and the count of distinct records that none was overwritten or written twice.
        for (int i = 0; i < records_each; ++i) mine_(insert, zero_filled(station * records_each + i, 4));
    });
    const std::string bytes = stored();
    std::set<std::string> records;
    for (std::size_t at = 0; at < bytes.size(); at += 4) records.insert(bytes.substr(at, 4));
    EXPECT_EQ(std::ssize(bytes), 4 * stations * records_each);
    EXPECT_EQ(std::ssize(records), stations * records_each);
}

}  // namespace
}  // namespace jc::test
