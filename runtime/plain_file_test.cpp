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
    fs::permissions(path, fs::perms::none);
    as_ordinary_user([&] { EXPECT_EQ(file_check(path), FileCheck::access_denied); });
}

TEST(PlainFiles, AReplacementThatFailsLeavesTheOldFileAndNothingElse) {
    const TempDirectory directory;
    const std::string path = directory.path() + "/LETTERHD.TXT";
    replace_file(path, "old");
    const auto replace = [&] { replace_file(path, std::string(5000, 'n')); };

    EXPECT_TRUE(raises(ErrorNumber::disk_full, path, [&] { with_disk_full_at(10, replace); }));
    EXPECT_EQ(read_whole_file(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), {}), 1);

    replace();
    EXPECT_EQ(read_whole_file(path), std::string(5000, 'n'));
}

TEST(PlainFiles, FileNumbersRunOutAndComeBack) {
    FileNumbers numbers;
    for (int number = 1; number < 88; ++number) EXPECT_EQ(numbers.free_file_number(), number);
    EXPECT_TRUE(raises(ErrorNumber::no_free_file_number, "", [&] { numbers.free_file_number(); }));
    numbers.release(5);
    EXPECT_EQ(numbers.free_file_number(), 5);
}

}  // namespace
}  // namespace jc::test
