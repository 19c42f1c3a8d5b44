#include "site/site_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "datafiles/charge_records.h"
#include "datafiles/dictionary.h"
#include "datafiles/master_records.h"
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
    fs::remove(site_ + "/site.conf");
    fs::remove(site_ + "/VNIDX.IDX");
    EXPECT_TRUE(raises(ErrorNumber::file_exists, site_, [&] { create_site(site_); }));
    EXPECT_FALSE(fs::exists(site_ + "/VNIDX.IDX"));
    EXPECT_EQ(dump(), padded("kept", 21) + "\n");
}

TEST_F(SiteFiles, ACreateThatFailsHalfwayCanBeTriedAgain) {
    const std::string second = site_ + "2";
    EXPECT_TRUE(
        raises(ErrorNumber::disk_full, second, [&] { with_disk_full_at(22'000, [&] { create_site(second); }); }));
    EXPECT_NO_THROW(create_site(second));
}

TEST_F(SiteFiles, DumpGivesBackTheBytesLoadedAtFullLengthInTheOrderAdded) {
    const std::string full(21, 'z');
    const std::string odd = "\x01\0\x82\r\xFF"s;
    EXPECT_EQ(load(full + "\nb\n" + odd + "\na"), 4);
    EXPECT_EQ(load(""), 0);
    EXPECT_EQ(load(std::string(21, 'y') + "\n" + numbered_lines(2500) + std::string(21, 'x')), 2502);
    EXPECT_EQ(dump(), full + "\n" + padded("b", 21) + "\n" + padded(odd, 21) + "\n" + padded("a", 21) + "\n" +
                          std::string(21, 'y') + "\n" + numbered_lines(2500) + std::string(21, 'x') + "\n");
}

TEST_F(SiteFiles, ABadLineIsNamedAndNothingIsLoaded) {
    load("kept");
    const std::pair<std::string, const char*> cases[] = {
        {"a\n" + std::string(22, 'b') + "\nc\n", "Line 2 is longer"},
        {std::string(100'000, 'b'), "Line 1 is longer"},
        {"a\nb\na       again\n", "Line 3 is a duplicate"},
        {"a\nkept", "Line 2 is a duplicate"},
    };
    for (const auto& bad : cases) {
        EXPECT_TRUE(raises(ErrorNumber::bad_input, bad.second, [&] { load(bad.first); }));
        EXPECT_EQ(dump(), padded("kept", 21) + "\n");
    }
}

TEST_F(SiteFiles, AFullDiskLoadsNothingAndFailsADump) {
    load("kept");
    const auto load_many = [&] { load(numbered_lines(5000)); };
    EXPECT_TRUE(raises(ErrorNumber::disk_full, "JCOKJOBS", [&] { with_disk_full_at(50'000, load_many); }));
    EXPECT_EQ(dump(), padded("kept", 21) + "\n");

    std::ofstream full("/dev/full");
    EXPECT_TRUE(raises(ErrorNumber::disk_failed, "JCOKJOBS", [&] { dump_records(site_, "JCOKJOBS", full); }));
}

TEST_F(SiteFiles, OnlyAFileOfTheSiteCanBeNamed) {
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "JCLOG009", [&] { load("A", "JCLOG009"); }));
    EXPECT_TRUE(raises(ErrorNumber::file_missing, "NOSUCH", [&] { dump("NOSUCH"); }));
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
    EXPECT_EQ(std::string(types.begin(), types.end()), "1234567");
}

}  // namespace
}  // namespace jc::test
