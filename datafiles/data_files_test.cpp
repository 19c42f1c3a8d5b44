/*
 * Runs the DataFiles look-ups and file routines against the files of a test site. The site's
 * helpers change records on disk without going through those routines, as another station would.
 * The routines work on the common area that the fixture holds, so a test can change the path, the
 * settings or the station id after the files are built. Members are built in declared order, each
 * from the one before it.
 */
#include "datafiles/data_files.h"

#include <gmock/gmock.h>

#include "datafiles/dictionary.h"
#include "site/menu.h"
#include "tests/support/child_process.h"
#include "tests/support/faults.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

using enum KeyedFileOp;
using enum FileStatus;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    Files() { files_.init(); }

    // The key list fills positions 40 to 359 of the entry. Each number takes four characters, so
    // there is room for 80.
    void set_log_entry(std::string_view key_list) const {
        site_.edit<FileDictionaryEntry>("VNIDX", station_log_entry, [&](const FileDictionaryEntry& entry) {
            entry.whole.at(40, 320).set(key_list);
        });
    }

    TestSite site_;
    SharedCommon common_ = shared_common_for(site_.settings, {site_.data_path()});
    DataFiles files_{common_};
};

TEST_F(Files, EveryFileOfANewSiteFitsItsLayout) {
    DataFiles& f = files_;
    EXPECT_NO_THROW(DataFiles::apply(open, {f.jcmaster_io, f.client_io, f.job_io, f.billcat_io, f.employee_io,
                                            f.wtcat_io, f.jcshand_io, f.vnvendor_io, f.glacctnn_io, f.kmbilest_io,
                                            f.jccontrl_io, f.jcrates_io, f.jcokjobs_io, f.jctax_io, f.vnidx_io}));
    EXPECT_NO_THROW(f.open_station_log());
    EXPECT_NO_THROW(f.open_time_adjustments());
}

TEST_F(Files, AFailedLookUpLeavesTheCodeAndTheNotFoundTextAndNothingElse) {
    // The last column is the whole record after the failed look-up. The code is filled to the
    // width of its field, so client 9 is followed by three blanks. Employee 000 has a text of its
    // own, and a shorthand code has none.
    const struct {
        AccessRoutine& file;
        bool (DataFiles::*find)(std::string_view);
        const char* code;
        const char* buffer;
    } cases[] = {
        {files_.client_io, &DataFiles::find_client, "9", "9   *** Not in file ***"},
        {files_.billcat_io, &DataFiles::find_category, "999", "999** Not a billing category"},
        {files_.employee_io, &DataFiles::find_employee, "999", "999* Not in Employee file *"},
        {files_.employee_io, &DataFiles::find_employee, "000", "000* Not Assigned  *"},
        {files_.wtcat_io, &DataFiles::find_report_category, "999", "999*** Not in file ***"},
        {files_.vnvendor_io, &DataFiles::find_vendor, "9999", "9999*** Not in file ***"},
        {files_.glacctnn_io, &DataFiles::find_gl_account, "9999.00", "9999.00*** Not in file ***"},
        {files_.jcshand_io, &DataFiles::find_shorthand, "99", "99"},
    };
    for (const auto& look_up : cases) {
        look_up.file(open);
        // A real record has to be in the buffer first, or leftovers of it could not show up in the
        // comparison.
        ASSERT_EQ(look_up.file(get_first), ok);
        EXPECT_FALSE((files_.*look_up.find)(look_up.code));
        EXPECT_EQ(trim_right(look_up.file.record()), look_up.buffer);
    }

    files_.job_io(open);
    EXPECT_TRUE(files_.find_job("0300", "0001"));
    // The client code passed in lies in the buffer that this look-up fills, and it must survive
    // that. The text starts at position 56, where the job description begins, hence the padding to
    // 55.
    EXPECT_FALSE(files_.find_job(files_.job.client_code, "0099"));
    EXPECT_EQ(trim_right(files_.job.whole), padded("03000099", 55) + "*** Not in Job file ***");
}

TEST_F(Files, AnErrorIsRaisedWithTheFailedCallStillInTheBlock) {
    EXPECT_TRUE(raises(ErrorNumber::file_not_open, "CLIENT", [&] { files_.find_client("0100"); }));
    EXPECT_EQ(files_.block.file_name, "CLIENT");
    EXPECT_EQ(files_.block.op, get_equal);
    EXPECT_TRUE(files_.client.client_name.is_blank());
}

TEST_F(Files, EachFileKeepsItsPlaceAndCurrentRecordShowsTheLastOneUsed) {
    DataFiles::apply(open, {files_.client_io, files_.billcat_io});
    files_.find_client("0100");
    files_.find_category("110");
    EXPECT_EQ(files_.current_record, files_.billcat.whole);

    files_.client_io(get_next);
    files_.client_io(fetch_key);
    EXPECT_EQ(files_.fetched_key, "00200");
    EXPECT_EQ(files_.current_record, files_.client.whole);
}

TEST_F(Files, TheFilesOfAModuleThatIsNotInstalledAreNeverTouched) {
    const SiteSettings bare{.job_cost_installed = false,
                            .prof_reporting_installed = false,
                            .gl_installed = false,
                            .time_adjust_installed = false,
                            .estimating_installed = false};
    // Nothing creates this directory, so a routine that tried to reach its file would fail instead
    // of returning ok.
    common_ = shared_common_for(bare, {site_.data_path() + "gone/"});
    DataFiles& f = files_;
    for (const KeyedFileOp op : {open, get_equal, insert, close}) {
        for (AccessRoutine* file : {&f.jcmaster_io, &f.jclog_io, &f.jctimadj_io, &f.wtcat_io, &f.glacctnn_io,
                                    &f.kmbilest_io, &f.jccontrl_io}) {
            EXPECT_EQ((*file)(op), ok) << file->file_name();
        }
        EXPECT_EQ(f.wtpost_io(op), ok);
    }
    f.open_station_log();
    f.open_time_adjustments();
    EXPECT_TRUE(f.find_report_category("100"));
    EXPECT_EQ(f.wtcat.whole, "   PROF. REPORTING NOT INSTALLED ");

    common_.data_path = site_.data_path();
    common_.control_string.set(ControlOption::control_file_optional, '1');
    f.jccontrl_io(open);
    f.jccontrl_io(get_first);
    EXPECT_EQ(f.jccontrl.current_period(), "2403");
}

TEST_F(Files, EachTypeOfRateIsFoundByItsOwnFields) {
    using enum RateRecordType;
    const std::pair<const char*, RateKey> rates[] = {
        {"10100    010   ", {client_employee, "0100", "", "010"}},
        {"201000001010   ", {job_employee, "0100", "0001", "010"}},
        {"30100       110", {client_category, "0100", "", "", "110"}},
        {"401000001   110", {job_category, "0100", "0001", "", "110"}},
        {"501000001   110", {job_category_status, "0100", "0001", "", "110"}},
    };
    files_.jcrates_io(open);
    for (const auto& [record, key] : rates) {
        // Looked up before its record exists, so that a rate of an earlier type cannot pass for
        // it. The last two types share client, job and category and differ in the type alone.
        EXPECT_FALSE(files_.find_rate(key)) << record;
        site_.add("JCRATES", record + std::string("found"));
        EXPECT_TRUE(files_.find_rate(key));
        EXPECT_EQ(trim(files_.jcrates.whole), record + std::string("found"));
    }
    EXPECT_FALSE(files_.find_rate({job_employee, "0100", "0002", "010"}));
    EXPECT_FALSE(files_.find_rate({job_employee, "0100", "0001", "011"}));
    EXPECT_FALSE(files_.find_rate({job_category, "0100", "0002", "", "110"}));
    EXPECT_FALSE(files_.find_rate({client_category, "0100", "", "", "120"}));
}

TEST_F(Files, ChargesLieTogetherByKindOnKeyZeroAndByEmployeesDayOnKeyOne) {
    files_.jcmaster_io(open);
    const JobMasterRecord& charge = files_.jcmaster;
    const auto add = [&](const char* serial, const char* job_and_type, const char* class_date_employee) {
        // The serial lands at position 13, after client, job, category and type. The last argument
        // starts at position 30 with the class, followed by year, month, day and employee.
        charge.whole.set(padded(std::string(job_and_type) + serial, 29) + class_date_employee);
        EXPECT_EQ(files_.jcmaster_io(insert), ok);
    };
    // e and d are equal in both keys. Their letters run against the order of insertion, which
    // shows that duplicates stay in the order they came.
    add("e", "010000011101", "5240301020");
    add("d", "010000011101", "5240301020");
    add("c", "010000011101", "2240302010");
    add("b", "010000011101", "5231231030");
    add("a", "010000011102", "2240101005");
    add("z", "010000001201", "5240302010");
    const auto order = [&](int key_number) {
        std::string serials;
        for (auto op = get_first; files_.jcmaster_io(op, key_number) == ok; op = get_next) {
            serials += charge.serial_number.letter();
        }
        return serials;
    };
    // z leads with job 0000. Within job 0001, type 1 precedes type 2 (a), class 2 (c) precedes
    // class 5, and b has the earlier date.
    EXPECT_EQ(order(0), "zcbeda");
    // Employees run 005, 010, 020, 030. z and c share employee and day, so job 0000 goes before
    // 0001.
    EXPECT_EQ(order(1), "azcedb");
}

TEST_F(Files, AfterAKeptRecordAnUpdateGoesToTheRecordShownAndIsJudgedAgainstIt) {
    files_.client_io(open);
    const auto look_elsewhere = [&] {
        const KeptRecord kept(files_.client_io);
        files_.find_client("0100");
        files_.find_client("0300");
    };
    files_.find_client("0100");
    files_.client.client_name.set("Mine");
    look_elsewhere();
    EXPECT_EQ(files_.client_io(update), ok);
    EXPECT_EQ(trim(site_.find<ClientRecord>("CLIENT", "0100").client_name), "Mine");

    // The update must be judged against what this station last read or wrote. An image taken
    // afresh on the way back from the other records would hide this change.
    site_.edit<ClientRecord>("CLIENT", "0100", [](const ClientRecord& client) { client.client_name.set("Theirs"); });
    look_elsewhere();
    EXPECT_EQ(files_.client_io(update), changed_since_read);
}

TEST_F(Files, AStationsLogIsMadeOnFirstUseAndItsFlagIsStoredBlank) {
    for (int run = 1; run <= 2; ++run) {
        files_.open_station_log();
        files_.jclog.whole.set("A" + std::string(186, '0'));
        EXPECT_EQ(files_.jclog_io(insert), ok);
        files_.jclog_io(close);
    }
    const std::string entry = "A" + std::string(185, '0') + " ";
    EXPECT_THAT(site_.records("JCLOG001"), ElementsAre(entry, entry));
    EXPECT_EQ(files_.vnidx_io.open_file(), nullptr);
    EXPECT_EQ(FileDefinition::from_create_spec(common_.create_spec).record_length, 187);
}

TEST_F(Files, StationsThatAllFindTheJournalMissingLoseNoEntry) {
    // Each station may find the file missing. One that created it again after another's insert
    // would wipe out that entry.
    run_together(8, [&](int station, const Report&) {
        files_.open_time_adjustments();
        files_.jctimadj.whole.set("D" + std::to_string(station));
        files_.jctimadj_io(insert);
    });
    EXPECT_EQ(site_.actions("JCTIMADJ"), "DDDDDDDD");
}

TEST_F(Files, AnUnusableDictionaryEntryCreatesNothing) {
    std::string endless;
    while (endless.size() < 320) endless += "   1";
    // Besides lists with no key or no end, these hold a length of 0, a start of 0, a segment from
    // 187 that runs one past the 187-character record, and a negative length.
    for (const std::string& key_list : std::vector<std::string>{"   0", "", "   1   1   0", "   1   0   1",
                                                                "   1 187   2", "   1   5  -1", "9999", endless}) {
        set_log_entry(key_list);
        EXPECT_TRUE(raises(ErrorNumber::bad_dictionary_entry, "", [&] { files_.open_station_log(); })) << key_list;
    }
    site_.remove("VNIDX", station_log_entry);
    EXPECT_TRUE(raises(ErrorNumber::bad_dictionary_entry, "JCLOG?", [&] { files_.open_station_log(); }));
    EXPECT_FALSE(site_.has_file("JCLOG001.IDX"));
}

TEST_F(Files, AKeyListIsReadAsRoundedNumbers) {
    // Read in fours this is 2, 1, 3.6, 9, 3: one key of two segments, the first four long because
    // 3.6 is rounded.
    set_log_entry("2   0001 3.6   9   3");
    files_.open_station_log();
    EXPECT_EQ(common_.create_spec.substr(51, 11), std::string("\xBB\0\0\x02\x01\0\x04\x09\0\x03\0", 11));
    EXPECT_EQ(common_.create_spec[5], 8);
}

TEST_F(Files, AStationIdCannotLeadOutOfTheDirectory) {
    std::filesystem::create_directory(site_.data_path() + "JCLOG");
    // The station id becomes part of the file name. With the directory in place JCLOG/00 would be
    // a usable path, so it has to be refused for its name.
    common_.control_string.text.replace(1, 3, "/00");
    files_.init();
    EXPECT_TRUE(raises(ErrorNumber::bad_name, "JCLOG/00", [&] { files_.open_station_log(); }));
}

}  // namespace
}  // namespace jc::test
