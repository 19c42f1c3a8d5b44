/*
 * Takes a handle table through refused counts, widening and restoring, and reads the real limit
 * back from the system.
 */
#include "runtime/handle_table.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/support/child_process.h"

namespace jc::test {
namespace {

using enum HandleTableStatus;

rlim_t open_file_limit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

TEST(HandleTable, WidensAndRestoresTheOpenFileLimit) {
    // The limit belongs to the whole process, so a child process takes the changes and the test
    // program keeps its own.
    ChildProcess program([](const Report&) {
        // Soft limit 30, hard limit 100: 40 can be granted, but 255 cannot.
        const rlimit narrow{30, 100};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &narrow), 0);
        HandleTable table;
        EXPECT_EQ(table.extend_handle_table(0), nothing_to_restore);
        EXPECT_EQ(table.extend_handle_table(19), bad_count);
        EXPECT_EQ(table.extend_handle_table(256), bad_count);
        EXPECT_EQ(table.extend_handle_table(20), done);
        EXPECT_EQ(open_file_limit(), 30U) << "it is never narrowed";
        EXPECT_EQ(table.extend_handle_table(255), refused_by_system);

        EXPECT_EQ(table.extend_handle_table(40), done);
        EXPECT_EQ(open_file_limit(), 40U);
        EXPECT_EQ(table.extend_handle_table(0), done);
        // Back to 30, the limit before the last successful widening; the refused 255 saved
        // nothing.
        EXPECT_EQ(open_file_limit(), 30U);
    });
    EXPECT_TRUE(program.succeeded());
}

}  // namespace
}  // namespace jc::test
