#include "tests/support/test_site.h"

#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/faults.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;

// A test that shut a user out of a directory of its own leaves nothing behind, as root or as anyone else.
TEST(TempDirectory, IsRemovedWholeThoughATestTookTheOwnersRightsFromADirectoryInIt) {
    std::string path;
    as_ordinary_user([&] {
        const TempDirectory directory;
        path = directory.path();
        const std::string closed = path + "/site/closed";
        fs::create_directories(closed);
        std::ofstream(closed + "/site.conf") << "multi_user = yes\n";
        fs::permissions(closed, fs::perms::none);
        fs::permissions(path + "/site", fs::perms::owner_read);  // listed, but not entered
    });
    EXPECT_FALSE(fs::exists(path));
}

// What still stands in the way once the owner's rights are given back is not left unseen: the test fails.
TEST(TempDirectory, OneThatCannotBeRemovedFailsTheTest) {
    const TempDirectory parent;
    const char* const usual = std::getenv("TMPDIR");
    const std::string kept = usual != nullptr ? usual : "";
    setenv("TMPDIR", parent.path().c_str(), 1);
    const auto leave_it_where_it_cannot_be_removed = [&] {
        as_ordinary_user([&] {
            const TempDirectory directory;
            fs::permissions(parent.path(), fs::perms::owner_read | fs::perms::owner_exec);
        });
    };
    EXPECT_NONFATAL_FAILURE(leave_it_where_it_cannot_be_removed(), " is left behind: ");
    fs::permissions(parent.path(), fs::perms::owner_all);
    if (usual != nullptr) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

}  // namespace
}  // namespace jc::test
