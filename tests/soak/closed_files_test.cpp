// A charge program whose user may read, but not write, a file that every save of it writes.
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/soak/soak.h"
#include "tests/support/faults.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;

TEST(ClosedFiles, AChargeProgramThatCannotWriteItsJournalsSaysSoBeforeAnythingIsTyped) {
    struct Case {
        std::string_view program;
        std::string_view file;
    };
    std::vector<Case> cases;
    for (const MainJob& job : charge_jobs()) cases.push_back({job.program, "JCLOG001.IDX"});
    cases.insert(cases.end(), {{"TSJOB", "JCTIMADJ.IDX"}, {"TSDAILY", "JCTIMADJ.IDX"}, {"ABENTRY", "WTPOST.DAT"}});

    for (const Case& closed : cases) {
        SCOPED_TRACE(std::string(closed.program) + " " + std::string(closed.file));
        const MainJob& job = main_job_of(closed.program);
        const TestSite site;
        Operator(site, program_of(job)).type(job.opening).leave("<Esc>");  // makes the files
        const std::string path = site.data_path() + std::string(closed.file);
        ASSERT_TRUE(fs::exists(path));
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        as_ordinary_user([&] {
            Operator op(site, program_of(job));
            op.type(job.opening);  // a timesheet asks for its number of pages first
            EXPECT_TRUE(op.sees("Error 70"));
            EXPECT_TRUE(op.sees(closed.file));
            op.leave(" ");
            EXPECT_EQ(op.chained_to(), "MENU");
        });
    }
}

}  // namespace
}  // namespace jc::test
