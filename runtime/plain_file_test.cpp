/*
 * These tests run the file functions against real temporary directories and check both the result
 * and what is left on the disk, with helpers that bring about a full disk or drop privileges.
 * FileNumbers is tested by itself, in memory.
 */
#include "runtime/plain_file.h"

#include <filesystem>

#include "tests/support/faults.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;

TEST(PlainFiles, FileCheckTellsAMissingFileFromOneThatCannotBeReached) {
    const TempDirectory directory;
    const std::string path = directory.path() + "/JCLOG001.IDX";
    EXPECT_EQ(file_check(path), FileCheck::file_not_found);
    EXPECT_EQ(file_check(directory.path() + "/gone/JCLOG001.IDX"), FileCheck::path_not_found);
    replace_file(path, "");
    EXPECT_EQ(file_check(path), FileCheck::exists);
    // Permission bits do not hold back a privileged user, so the check itself runs as an ordinary
    // one.
    fs::permissions(path, fs::perms::none);
    as_ordinary_user([&] { EXPECT_EQ(file_check(path), FileCheck::access_denied); });
}

TEST(PlainFiles, AReplacementThatFailsLeavesTheOldFileAndNothingElse) {
    const TempDirectory directory;
    const std::string path = directory.path() + "/LETTERHD.TXT";
    replace_file(path, "old");
    const auto replace = [&] { replace_file(path, std::string(5000, 'n')); };

    EXPECT_TRUE(raises(ErrorNumber::disk_full, "full: " + path + " could not be written", [&] {
        with_disk_full_at(10, replace);
    })) << "the temporary file is no name for the operator";
    EXPECT_EQ(read_whole_file(path), "old");
    // A single entry means that the failed draft was removed along with its error.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), {}), 1);

    replace();
    EXPECT_EQ(read_whole_file(path), std::string(5000, 'n'));
}

TEST(PlainFiles, OnlyTheDraftsThatAStoppedReplacementLeftAreRemoved) {
    const TempDirectory directory;
    const std::string path = directory.path() + "/LETTERHD.TXT";
    const std::vector<std::string> drafts{"LETTERHD.TXT.UX3KUt", "LETTERHD.TXT.a1b2c3"};
    // Near misses: the target itself, a hyphen among the six characters, a suffix too short, one
    // too long, another file's draft, and an X where the point belongs.
    const std::vector<std::string> others{"LETTERHD.TXT",         "LETTERHD.TXT.in-use", "LETTERHD.TXT.bak",
                                          "LETTERHD.TXT.UX3KUtt", "WTPOST.DAT.UX3KUt",   "LETTERHD.TXTXUX3KUt"};
    for (const auto& names : {drafts, others}) {
        for (const std::string& name : names) replace_file(directory.path() + "/" + name, "x");
    }
    remove_left_over_drafts(path);
    for (const std::string& name : drafts) EXPECT_FALSE(fs::exists(directory.path() + "/" + name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(directory.path() + "/" + name)) << name;
}

TEST(PlainFiles, FileNumbersRunOutAndComeBack) {
    FileNumbers numbers;
    // The lowest free number comes first, so a fresh set counts from 1 to 87. After that the next
    // request must throw, and a released 5 is the only one to be had.
    for (int number = 1; number < 88; ++number) EXPECT_EQ(numbers.free_file_number(), number);
    EXPECT_TRUE(raises(ErrorNumber::no_free_file_number, "", [&] { numbers.free_file_number(); }));
    numbers.release(5);
    EXPECT_EQ(numbers.free_file_number(), 5);
}

}  // namespace
}  // namespace jc::test
