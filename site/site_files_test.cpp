/*
 * Makes, loads and dumps whole sites in temporary directories and compares the results with what
 * is on disk. The fixture creates a site before each of its tests, and its helpers turn strings
 * into the streams that load_records and dump_records take, so a test can load some lines and
 * compare the dump byte for byte. Other tests let a full disk, closed permissions or a second
 * station interfere, and check what the files then hold. The last test does without the fixture
 * and follows the references among the sample records.
 */
#include "site/site_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>

#include "datafiles/charge_records.h"
#include "datafiles/dictionary.h"
#include "datafiles/master_records.h"
#include "runtime/keyed/record_store.h"
#include "site/sample_site.h"
#include "tests/support/faults.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// JCOKJOBS serves for them all: 21 bytes, of which the first eight are a unique key.
class SiteFiles : public testing::Test {
protected:
    // The members are built first, in the order declared, so the path is ready here. Neither "new"
    // nor "site" exists yet, and creating the site has to make both levels.
    SiteFiles() { create_site(site_); }

    std::int64_t load(const std::string& lines, const std::string& file = "JCOKJOBS") const {
        std::istringstream in(lines);
        return load_records(site_, file, in);
    }
    std::string dump(const std::string& file = "JCOKJOBS") const {
        std::ostringstream out;
        dump_records(site_, file, out);
        return out.str();
    }
    // Counts down, so that a dump in key order would come out differently from one in the order
    // added.
    static std::string numbered_lines(int count) {
        std::string lines;
        for (int number = count; number > 0; --number) lines += padded(std::to_string(number), 21) + "\n";
        return lines;
    }

    TempDirectory directory_;
    std::string site_ = directory_.path() + "/new/site";
};

TEST_F(SiteFiles, ANewSiteHasEveryFileButTheJournalsAndADictionaryThatDescribesThemAll) {
    std::istringstream entries(dump("VNIDX"));
    // The dictionary is dumped in the order of its inserts, which is that of known_files(), so one
    // line is taken for each file.
    for (const KnownFile& file : known_files()) {
        const bool journal = file.name == "JCLOG?" || file.name == "JCTIMADJ";
        EXPECT_EQ(fs::exists(site_ + "/" + file.name + ".IDX"), !journal) << file.name;
        std::string line;
        std::getline(entries, line);
        const Record<FileDictionaryEntry> entry(line);
        EXPECT_EQ(trim(entry.dictionary_name), file.name);
        EXPECT_EQ(definition_in(entry).to_create_spec(), file.definition.to_create_spec()) << file.name;
    }
    EXPECT_EQ(SiteSettings::read(site_ + "/").to_text(), SiteSettings().to_text());
}

TEST_F(SiteFiles, CreateRefusesADirectoryThatHasASiteOrWhatIsLeftOfOne) {
    load("kept");
    EXPECT_TRUE(raises(ErrorNumber::file_exists, site_, [&] { create_site(site_); }));
    // Without the settings file and the dictionary, the other keyed files must still make the call
    // refuse, before it makes anything.
    fs::remove(site_ + "/site.conf");
    fs::remove(site_ + "/VNIDX.IDX");
    EXPECT_TRUE(raises(ErrorNumber::file_exists, site_, [&] { create_site(site_); }));
    EXPECT_FALSE(fs::exists(site_ + "/VNIDX.IDX"));
    EXPECT_EQ(dump(), padded("kept", 21) + "\n");
}

// create_site deletes the keyed files it has made when a later step fails. If one stayed behind,
// the second call would find it and refuse with file_exists.
TEST_F(SiteFiles, ACreateThatFailsHalfwayCanBeTriedAgain) {
    const std::string second = site_ + "2";
    EXPECT_TRUE(
        raises(ErrorNumber::disk_full, second, [&] { with_disk_full_at(22'000, [&] { create_site(second); }); }));
    EXPECT_NO_THROW(create_site(second));
}

TEST_F(SiteFiles, DumpGivesBackTheBytesLoadedAtFullLengthInTheOrderAdded) {
    const std::string full(21, 'z');
    // The suffix keeps the zero byte, which would end a plain literal. The CR stands inside the
    // line, so the load has to keep it.
    const std::string odd = "\x01\0\x82\r\xFF"s;
    EXPECT_EQ(load(full + "\nb\n" + odd + "\na"), 4);
    EXPECT_EQ(load(""), 0);
    // One line, 2500 numbered ones and one more make 2502. The last fills its 21 bytes and has no
    // line feed.
    EXPECT_EQ(load(std::string(21, 'y') + "\n" + numbered_lines(2500) + std::string(21, 'x')), 2502);
    EXPECT_EQ(dump(), full + "\n" + padded("b", 21) + "\n" + padded(odd, 21) + "\n" + padded("a", 21) + "\n" +
                          std::string(21, 'y') + "\n" + numbered_lines(2500) + std::string(21, 'x') + "\n");

    const TempDirectory other;
    create_site(other.path());
    std::istringstream dumped(dump());
    load_records(other.path(), "JCOKJOBS", dumped);
    std::ostringstream again;
    dump_records(other.path(), "JCOKJOBS", again);
    EXPECT_EQ(again.str(), dump());
}

TEST_F(SiteFiles, LinesEndingInCrLfLoadAsTheirRecords) {
    const std::string full(21, 'z');
    // One CR goes with each line end. The first line has 21 bytes before its CR and is not too
    // long; the third ends in two CRs and keeps one; the last loses its CR although the input
    // stops there.
    EXPECT_EQ(load(full + "\r\nb\r\n" + "c \x01\r" + "\r\n" + "d\r"), 4);
    EXPECT_EQ(dump(), full + "\n" + padded("b", 21) + "\n" + padded("c \x01\r", 21) + "\n" + padded("d", 21) + "\n");
}

TEST_F(SiteFiles, ABadLineIsNamedAndNothingIsLoaded) {
    load("kept");
    const std::pair<std::string, const char*> cases[] = {
        {"a\n" + std::string(22, 'b') + "\nc\n", "Line 2 is longer"},
        {"a\r\n" + std::string(22, 'b') + "\r\n", "Line 2 is longer"},
        {std::string(100'000, 'b'), "Line 1 is longer"},
        {"a\n\nc\n", "Line 2 is empty"},
        {"a\nb\n\n", "Line 3 is empty"},
        {"a\r\n\r\nc\r\n", "Line 2 is empty"},
        {"a\nb\na       again\n", "Line 3 is a duplicate"},
        {"a\nkept", "Line 2 is a duplicate"},
    };
    for (const auto& bad : cases) {
        EXPECT_TRUE(raises(ErrorNumber::bad_input, bad.second, [&] { load(bad.first); }));
        EXPECT_EQ(dump(), padded("kept", 21) + "\n");
    }
}

TEST_F(SiteFiles, ADumpStopsAtARecordThatWouldNotLoadBackAsItIs) {
    const std::string full(21, 'z');
    // Both fit a record but not a line: one would split in two, the other, 20 bytes and a CR,
    // would come back with a blank at its end.
    for (const std::string& odd : {"two\nlines"s, std::string(20, 'c') + "\r"}) {
        const TempDirectory directory;
        create_site(directory.path());
        RecordStore store(keyed_file_path(data_path_of(directory.path()), "JCOKJOBS"));
        for (const std::string& image : {full, padded(odd, 21), std::string(21, 'y')}) store.insert(image);
        std::ostringstream out;
        EXPECT_TRUE(raises(ErrorNumber::bad_input, "Record 2 of JCOKJOBS",
                           [&] { dump_records(directory.path(), "JCOKJOBS", out); }));
        EXPECT_EQ(out.str(), full + "\n");
    }
}

// Input that, each time the load asks for more, has another station add a record to the file being loaded.
class StationsSaveWhileTheLoadWaits : public std::streambuf {
public:
    StationsSaveWhileTheLoadWaits(const std::string& path, std::vector<std::string> lines)
        : path_(path), lines_(std::move(lines)) {}

private:
    // Called when the reader has used up the current piece. If the load already held the file's
    // lock while it waits here, the other station's insert could not go through.
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        RecordStore(path_).insert(padded("station" + std::to_string(next_), 21));
        current_ = lines_[next_++];
        // The stream reads straight from `current_`, which must stay unchanged until the next
        // call.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

    std::string path_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string current_;
};

TEST_F(SiteFiles, ALoadLocksTheFileOnlyOnceItsInputHasEnded) {
    StationsSaveWhileTheLoadWaits input(keyed_file_path(data_path_of(site_), "JCOKJOBS"), {"a\nb", "\nc\n"});
    std::istream lines(&input);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(load_records(site_, "JCOKJOBS", lines), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));  // no station waited for it
    // Both station records precede the loaded ones, so not even "a" was in the file when the
    // second piece was asked for.
    EXPECT_EQ(dump(), padded("station0", 21) + "\n" + padded("station1", 21) + "\n" + padded("a", 21) + "\n" +
                          padded("b", 21) + "\n" + padded("c", 21) + "\n");
}

TEST_F(SiteFiles, AFullDiskLoadsNothingAndFailsADump) {
    load("kept");
    // 5000 records of 21 bytes are 105,000 bytes held aside: past the first limit below, within
    // the second.
    const auto load_many = [&] { load(numbered_lines(5000)); };
    // The first limit stops the lines read and held aside, the second the keyed file as they go in.
    for (const rlim_t limit : {50'000, 150'000}) {
        EXPECT_TRUE(raises(ErrorNumber::disk_full, "JCOKJOBS", [&] { with_disk_full_at(limit, load_many); }));
        EXPECT_EQ(dump(), padded("kept", 21) + "\n");
    }

    // Every write to this device fails as if no space were left.
    std::ofstream full("/dev/full");
    EXPECT_TRUE(raises(ErrorNumber::disk_failed, "JCOKJOBS", [&] { dump_records(site_, "JCOKJOBS", full); }));
}

// A load is stored once its journal is gone, even when the disk fails just after: it then says that all is loaded.
TEST_F(SiteFiles, ALoadThatTheDiskFailsAfterItIsStoredSaysSo) {
    std::set<bool> seen;
    for (int sync = 0;; ++sync) {
        // New keys for each round, such as a3 and b3, because an earlier round may be stored
        // despite its error.
        const std::string lines =
            padded("a" + std::to_string(sync), 21) + "\n" + padded("b" + std::to_string(sync), 21);
        std::optional<Error> error;
        {
            const FailingDisk disk(FailingDisk::Step::sync, sync);
            try {
                load(lines);
            } catch (const Error& raised) {
                error = raised;
            }
            // The load was over before this sync came up, so each of its syncs has had its turn.
            if (!disk.has_failed()) break;
        }
        if (!error) continue;  // a sync whose failure nobody is told of
        const bool loaded = contains(dump(), lines + "\n");
        EXPECT_EQ(error->stored(), loaded) << error->summary();
        EXPECT_EQ(contains(error->summary(), "All 2 lines were loaded."), loaded) << error->summary();
        seen.insert(loaded);
    }
    EXPECT_EQ(seen, std::set<bool>({false, true}));
}

// An administrator outside the operators' group is shut out of the data directory: each verb names the file.
TEST_F(SiteFiles, EveryVerbNamesAFileThatThisUserMayNotUse) {
    const std::string closed = directory_.path() + "/closed";
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::none);
    fs::permissions(site_, fs::perms::none);
    struct Verb {
        std::string named;
        std::function<void()> run;
    };
    // The first directory exists but cannot be searched, so the check for site.conf fails; in the
    // second case making the directory fails. The load and the dump fail as they open the keyed
    // file.
    const Verb verbs[] = {
        {closed + "/site.conf", [&] { create_site(closed); }},
        {closed + "/new", [&] { create_site(closed + "/new"); }},
        {site_ + "/CLIENT.IDX", [&] { load("0100", "CLIENT"); }},
        {site_ + "/CLIENT.IDX", [&] { dump("CLIENT"); }},
    };
    for (const Verb& verb : verbs) {
        // The superuser passes over permission bits, so each verb runs as an ordinary user.
        as_ordinary_user(
            [&] { EXPECT_TRUE(raises(ErrorNumber::no_permission, verb.named + " or its directory", verb.run)); });
    }
    fs::permissions(site_, fs::perms::owner_all);
    fs::permissions(closed, fs::perms::owner_all);
}

TEST_F(SiteFiles, OnlyAFileOfTheSiteCanBeNamed) {
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "JCLOG009", [&] { load("A", "JCLOG009"); }));
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "NOSUCH", [&] { dump("NOSUCH"); }));
    // The path leads to a file that the site does have, yet it is refused as a name.
    EXPECT_TRUE(raises(ErrorNumber::bad_name, "../site/JOB", [&] { dump("../site/JOB"); }));
    EXPECT_TRUE(raises(ErrorNumber::bad_name, "empty", [&] { create_site(""); }));
}

TEST(SampleSite, EveryChargePointsToItsMastersAndLiesBelowTheNextSerial) {
    const TestSite site;
    add_sample_records(site.data_path(), test_time);
    const double next_serial = site.find<ProductionControlRecord>("JCCONTRL").next_serial.number();
    std::set<char> types;
    for (const std::string& image : site.records("JCMASTER")) {
        const Record<JobMasterRecord> charge(image);
        EXPECT_NO_THROW(site.find<JobRecord>("JOB", image.substr(0, 8)));
        EXPECT_NO_THROW(site.find<BillingCategoryRecord>("BILLCAT", charge.billing_category));
        EXPECT_LT(charge.serial_number.number(), next_serial) << image;
        types.insert(charge.record_type.letter());
    }
    // The set is sorted and holds no duplicates, so equality means that each of the seven types
    // occurs and no other.
    EXPECT_EQ(std::string(types.begin(), types.end()), "1234567");
}

}  // namespace
}  // namespace jc::test
