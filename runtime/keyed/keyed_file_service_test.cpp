// What the model test leaves out: keys from the buffer, opening and creating, and files that let the service down.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>

#include "runtime/plain_file.h"
#include "tests/support/faults.h"
#include "tests/support/keyed_handle.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using enum KeyedFileOp;
using enum FileStatus;
using testing::ElementsAre;

// Gives each test its own directory and one station, `file_`, that carries its call block and
// record buffer. Key 0 is made of bytes 1 to 4, 5 to 6 and 20 and is unique; key 1 is bytes 7 to
// 10.
class KeyedFile : public testing::Test {
protected:
    KeyedHandle handle() const { return {directory_.path(), definition_}; }

    // Makes the file, with the codes from 000000 on, and closes it.
    void fill(int count) const {
        RecordStore::create(path_, definition_);
        std::string image;
        int number = 0;
        // insert_all is handed one image per call until the lambda returns nullopt. The returned
        // view points into `image`, which is therefore declared outside the lambda and outlives
        // the call.
        RecordStore(path_).insert_all([&]() -> std::optional<std::string_view> {
            if (number == count) return std::nullopt;
            return image = padded(zero_filled(number++, 6) + "name", definition_.record_length);
        });
    }

    std::ptrdiff_t files_in_directory() const { return std::distance(fs::directory_iterator(directory_.path()), {}); }

    // The order of these members matters: `path_` is built from `directory_`, and `file_` from
    // `directory_` and `definition_`.
    TempDirectory directory_;
    std::string path_ = directory_.path() + "/STOCK.IDX";
    FileDefinition definition_{20, false, {{{1, 4}, {5, 2}, {20, 1}}, {{7, 4}}}};
    KeyedHandle file_ = handle();
};

TEST_F(KeyedFile, FetchKeySeesTheEditsAndGetPositionTheRecordAsRead) {
    file_(create);
    EXPECT_EQ(file_(get_position), not_found);
    file_(insert, "010007ink");

    // The edit is only in the buffer: fetch_key sees pen, while get_position still gives the key
    // of the stored 010007ink. Both keys end in a blank, since pen fills three of four bytes and
    // byte 20 is blank.
    file_(fetch_key, "020007pen", 1);
    EXPECT_EQ(file_.block.record_key, "1pen ");
    file_(fetch_key);
    EXPECT_EQ(file_.block.record_key, "0020007 ");
    EXPECT_EQ(file_(get_position), ok);
    EXPECT_EQ(file_.block.record_key, "0010007 ");
}

TEST_F(KeyedFile, SearchKeyEndsAtTheFirstBlankSegment) {
    file_(create);
    // With segments of 4, 2 and 1 bytes, AB, two blanks and 1 reach into the second segment, so
    // the gap stays and only the end is trimmed. The Z at byte 20 is lost when bytes 5 and 6 are
    // blank and kept when they are filled.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {"AB", "0AB"},
        {"AB  1", "0AB  1"},
        {"    12", "0"},
        {"ABCD               Z", "0ABCD"},
        {"ABCD12             Z", "0ABCD12Z"},
    };
    for (const auto& [buffer, search_key] : cases) {
        file_(search_start, buffer);
        EXPECT_EQ(file_.block.search_key, search_key) << buffer;
    }
}

TEST_F(KeyedFile, PositionsGoBeyondSixteenBits) {
    // Codes count from 0 and positions from 1, so code 065999 lies at 66,000, beyond the 65,535
    // that sixteen bits can hold.
    fill(66'000);
    file_(open);
    ASSERT_EQ(file_(get_equal, "065999"), ok);
    const RecordPosition last = file_.block.record_position;
    EXPECT_EQ(last, 66'000);

    EXPECT_EQ(file_.records().size(), 66'000U);
    // Moves the station off the last record, so that get_direct has to find it by its position.
    file_(get_first);
    file_.block.record_position = last;
    EXPECT_EQ(file_(get_direct), ok);
    EXPECT_EQ(trim(file_.buffer), "065999name");
}

TEST_F(KeyedFile, OnlyCloseWorksOnAFileThatIsNotOpen) {
    EXPECT_EQ(file_(close), ok);
    file_(create);
    EXPECT_GT(file_.block.file_slot, 0);
    EXPECT_EQ(file_.block.record_length, 20);
    file_(close);
    EXPECT_EQ(file_.block.file_slot, 0);
    for (const KeyedFileOp op : {insert, update, remove, get_first, fetch_key}) {
        EXPECT_TRUE(raises(ErrorNumber::file_not_open, "STOCK", [&] { file_(op); }));
    }
}

TEST_F(KeyedFile, CreateOpensAFileThatIsThereAlready) {
    fill(1);
    EXPECT_EQ(file_(create), ok);
    EXPECT_THAT(file_.records(), ElementsAre("000000name"));
    EXPECT_EQ(files_in_directory(), 1);
}

TEST_F(KeyedFile, ANewFileIsWritableByWhoeverMayWriteTheDirectory) {
    // The expected file mode is that of the directory without the execute bits: 0755 gives 0644.
    for (const auto& [directory_mode, file_mode] : {std::pair{0777, 0666}, {0770, 0660}, {0755, 0644}}) {
        fs::permissions(directory_.path(), static_cast<fs::perms>(directory_mode));
        fs::remove(path_);
        file_(create);
        EXPECT_EQ(static_cast<int>(fs::status(path_).permissions()), file_mode);
    }
}

TEST_F(KeyedFile, ANameCannotLeadOutOfTheDirectory) {
    for (const char* name : {"../STOCK", "JCLOG/..", "/tmp/STOCK", "..", "", "JCLOG   "}) {
        file_.block.file_name = name;
        EXPECT_TRUE(raises(ErrorNumber::bad_name, name, [&] { file_(create); }));
    }
}

TEST_F(KeyedFile, AMissingFileIsNamedAndNotMade) {
    EXPECT_TRUE(raises(ErrorNumber::file_missing, path_, [&] { file_(open); }));
    EXPECT_EQ(files_in_directory(), 0);
}

TEST_F(KeyedFile, AWriteToAFileRemovedMeanwhileIsNotAcknowledged) {
    file_(create);
    // On a POSIX system an open file can be unlinked and still be written, so an insert that went
    // by the open file alone would succeed and its record be lost.
    fs::remove(path_);
    EXPECT_TRUE(raises(ErrorNumber::file_missing, path_, [&] { file_(insert, "000001"); }));
}

TEST_F(KeyedFile, TheWrongRecordLengthNeitherCreatesNorOpens) {
    // One byte more than the definition's 20. The create is stopped by the definition, before a
    // file exists, and the open by the length in the file itself.
    file_.buffer = blanks(21);
    EXPECT_TRUE(raises(ErrorNumber::wrong_record_length, path_, [&] { file_(create); }));
    EXPECT_EQ(files_in_directory(), 0);
    fill(1);
    EXPECT_TRUE(raises(ErrorNumber::wrong_record_length, path_, [&] { file_(open); }));
}

TEST_F(KeyedFile, ADamagedOrTruncatedFileIsAnErrorAndIsLeftAsItIs) {
    fill(2000);
    const std::string whole = read_whole_file(path_).value_or("");
    constexpr std::size_t page = 4096;
    const std::size_t name = whole.find("001000name");
    ASSERT_NE(name, std::string::npos);
    // The last case keeps the size of the file and changes only a code, 001000 into 000005. A walk
    // by key that went on from there would go back and meet the same records again.
    const std::pair<const char*, std::string> cases[] = {
        {"emptied", ""},
        {"something else", "Dear Sir,\n" + blanks(2 * page)},
        {"cut in the header", whole.substr(0, 50)},
        {"cut between pages", whole.substr(0, whole.size() - page)},
        {"cut in the last page", whole.substr(0, whole.size() - 1)},
        {"pages overwritten", padded(whole.substr(0, 8 * page), whole.size())},
        {"a key that leads back", std::string(whole).replace(name, 6, "000005")},
    };
    for (const auto& damage : cases) {
        replace_file(path_, damage.second);
        KeyedHandle file = handle();
        const auto read_everything = [&] {
            file(open);
            file(get_first);
            // 2000 records need fewer than 5000 steps; the limit ends the walk if the damage sends
            // it in a circle.
            for (int steps = 0; steps < 5000 && file(get_next) == ok;) ++steps;
        };
        EXPECT_TRUE(raises(ErrorNumber::file_damaged, path_, read_everything)) << damage.first;
        EXPECT_TRUE(read_whole_file(path_) == damage.second) << damage.first;
    }
}

TEST_F(KeyedFile, WithoutPermissionToWriteItCanStillBeRead) {
    fill(1);
    // The directory gets its turn as well, because SQLite creates its journal beside the file and
    // cannot write without it.
    for (const std::string& closed : {path_, directory_.path()}) {
        SCOPED_TRACE(closed);
        fs::permissions(closed, fs::perms::owner_write, fs::perm_options::remove);
        // Permission bits do not hold back root, so the calls have to run as somebody else.
        as_ordinary_user([&] {
            file_(open);
            EXPECT_TRUE(raises(ErrorNumber::no_permission, path_, [&] { file_(insert, "000001"); }));
            EXPECT_THAT(file_.records(), ElementsAre("000000name"));
            EXPECT_TRUE(raises(ErrorNumber::no_permission, path_, [&] { file_(remove); }));
        });
        fs::permissions(closed, fs::perms::owner_write, fs::perm_options::add);
    }
    fs::permissions(path_, fs::perms::none);
    EXPECT_TRUE(raises(ErrorNumber::no_permission, path_, [&] { as_ordinary_user([&] { file_(open); }); }));
}

TEST_F(KeyedFile, AFullDiskKeepsWhatWasStoredAndWorkGoesOnOnceThereIsRoom) {
    fill(2000);
    file_(open);
    std::vector<std::string> stored = file_.records();
    // First there is no room for the journal, then none for the file to grow.
    for (const std::uintmax_t room : {std::uintmax_t{100}, fs::file_size(path_) + 1000}) {
        const auto insert_many = [&] {
            while (stored.size() < 3000) {
                // The number of records so far is the next code: after 000000 to 001999 comes
                // 002000. An image joins `stored` only once its insert has returned, so one that
                // fails is not expected in the file.
                const std::string image = zero_filled(static_cast<int>(stored.size()), 6) + "name";
                file_(insert, image);
                stored.push_back(image);
            }
        };
        EXPECT_TRUE(raises(ErrorNumber::disk_full, path_, [&] { with_disk_full_at(room, insert_many); })) << room;

        KeyedHandle other = handle();
        other(open);
        EXPECT_EQ(other.records(0), stored);
        // Bytes 7 to 10 are "name" in all of these records, so equal keys have to come out in the
        // order of insertion.
        EXPECT_EQ(other.records(1), stored);
    }
    EXPECT_EQ(file_(insert, "999999"), ok);
}

// A sync that fails after the journal is gone leaves the write committed: the service must then answer as after the
// write, and mark its error stored. Any other failed sync or write that is reported stores nothing.
TEST_F(KeyedFile, AFailedWriteOrSyncIsMarkedStoredExactlyWhenTheWriteIsInTheFile) {
    struct Trial {
        const char* name;
        KeyedFileOp op;
        std::vector<std::string> when_done;
    };
    const Trial trials[] = {
        {"insert", insert, {"010007ink", "020007pen"}},
        {"update", update, {"010007inkwell"}},
        {"delete", remove, {}},
    };
    for (const Trial& trial : trials) {
        for (const FailingDisk::Step step : {FailingDisk::Step::write, FailingDisk::Step::sync}) {
            std::set<bool> stored_seen;
            // Each round lets a later step fail, on a fresh file, until the operation finishes
            // without reaching the failing one.
            for (int number = 0;; ++number) {
                SCOPED_TRACE(std::string(trial.name) + (step == FailingDisk::Step::write ? ", write " : ", sync ") +
                             std::to_string(number));
                fs::remove(path_);
                file_(create);
                file_(insert, "010007ink");
                std::optional<Error> error;
                {
                    const FailingDisk disk(step, number);
                    try {
                        // remove goes by the current record and not by the buffer: it deletes
                        // 010007ink although 020007pen is typed in.
                        file_(trial.op, trial.op == update ? "010007inkwell" : "020007pen");
                    } catch (const Error& raised) {
                        error = raised;
                    }
                    if (!disk.has_failed()) break;
                }
                // A new handle shows what is in the file, whatever the first station believes. The
                // failing disk is gone by then, as its scope has ended.
                KeyedHandle other = handle();
                other(open);
                const bool done = other.records() == trial.when_done;
                if (!error) {
                    // SQLite itself passes over a failed sync of the directory that a new journal is made in.
                    EXPECT_TRUE(done) << "a failure that went unreported";
                    continue;
                }
                EXPECT_EQ(error->stored(), done) << error->what();
                stored_seen.insert(error->stored());
                if (error->stored()) {
                    EXPECT_EQ(file_.block.status, ok);
                    EXPECT_THAT(error->what(), testing::HasSubstr("as it finished writing " + path_));
                }
                // What the station stands on is the record as the file now holds it.
                if (done && trial.op != remove) {
                    // update works only while the station's image equals the stored record, so an
                    // ok shows that the station took over the write despite the error.
                    EXPECT_EQ(file_(update, trial.when_done.back() + "s"), ok);
                }
            }
            // A sync can fail before the write is committed or after it, and the rounds must have
            // met both.
            if (step == FailingDisk::Step::sync) {
                EXPECT_EQ(stored_seen, std::set<bool>({false, true}));
            }
        }
    }
}

TEST_F(KeyedFile, ACreateOnAFullDiskLeavesNothingBehind) {
    EXPECT_TRUE(raises(ErrorNumber::disk_full, path_, [&] { with_disk_full_at(5000, [&] { file_(create); }); }));
    EXPECT_EQ(files_in_directory(), 0);
}

}  // namespace
}  // namespace jc::test
