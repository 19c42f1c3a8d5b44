// A save is several writes, one file after another. Whichever of them finds the disk full, the window must tell the
// operator truly what the files hold, or a charge is typed twice and billed twice.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "programs/abentry/abentry.h"
#include "programs/appmain/appmain.h"
#include "programs/taxmain/taxmain.h"
#include "programs/tsdaily/tsdaily.h"
#include "programs/tsjob/tsjob.h"
#include "tests/support/charge_fixtures.h"
#include "tests/support/faults.h"
#include "tests/support/operator.h"
#include "tests/support/save_trials.h"

namespace jc::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Looked for as a substring, since the window may hold other words around it.
constexpr const char* disk_full = "The disk is full";

// Lets the save make 0, 1, 2... writes before the disk is full, each time on a new site, until it goes through.
// `check` is given the site as the save left it, and the words of the screen when the disk filled (empty when not).
void fill_at_each_write(const Save& save, const std::function<void(const TestSite&, const std::string&)>& check) {
    // A save of N writes takes N + 1 passes: the disk fills after 0, then 1, up to N - 1 writes,
    // and in the last pass it has room for all N.
    for (int writes = 0;; ++writes) {
        // A save that never completes would otherwise loop for ever. The assertion returns only
        // from this function, so the calling test still goes on to its check of the states seen.
        ASSERT_LT(writes, 500) << "the save never went through";
        // Records left by an earlier, half-finished pass would spoil the counts that `check`
        // takes.
        TestSite site;
        bool filled = false;
        std::string window;
        {
            // The block ends the program and the filling disk, in that order, before `check` opens
            // the files. That is why the words of the window are copied out to `window`.
            FillingDisk disk;
            const std::unique_ptr<Operator> op = save.up_to_save(site);
            // The limit is set only once the keys before the save are typed, so that writes made
            // on the way there, such as storing a day that is then deleted, are not counted.
            disk.fill_after(writes);
            op->type(save.save_key);
            filled = disk.is_full();
            // Left empty when the save went through. A check that expects "" therefore also proves
            // that the disk did not fill, and a pass that went through but stored only part fails
            // for want of the error text.
            if (filled) window = window_words(*op);
        }
        SCOPED_TRACE("the disk full after " + std::to_string(writes) + " writes: " + window);
        // Runs before the return below, so the completed save is checked as well as the broken
        // ones.
        check(site, window);
        if (!filled) return;
    }
}

const Save tsjob_add{[](const TestSite& site) {
                         auto op = std::make_unique<Operator>(site, run_tsjob);
                         op->type("<F1>100\n1\n110\n\n2\n\n14\n\nHeadlines\n7.5");
                         return op;
                     },
                     "<F9>"};

TEST(InterruptedSave, ATimeChargeIsSaidToBeSavedExactlyWhenItIsAndItsLogEntryMissingWhenItIs) {
    // Several writes may leave the same state behind, so the states are gathered in a set and not
    // counted by pass.
    std::set<std::string> seen;
    fill_at_each_write(tsjob_add, [&](const TestSite& site, const std::string& window) {
        const bool saved = site.records("JCMASTER").size() == 1;
        const bool logged = site.records("JCLOG001").size() == 1;
        seen.insert(std::string(saved ? "saved" : "not saved") + (logged ? ", logged" : ""));
        if (!saved) {
            // The charge goes in before its log entry; an entry for a charge that is not there
            // fails here.
            EXPECT_FALSE(logged);
            // Even "was not saved" would fail: with nothing stored, the word may not appear at
            // all.
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), Not(HasSubstr("saved"))));
        } else if (!logged) {
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), HasSubstr("The charge was saved.  Its log entry was not "
                                                                      "written.  Do not enter it again.")));
        } else {
            EXPECT_EQ(window, "");
        }
    });
    // A set of strings is held in sorted order, which here is also the order in which the save
    // passes through the states.
    EXPECT_THAT(seen, testing::ElementsAre("not saved", "saved", "saved, logged"));
}

TEST(InterruptedSave, AChangeOfPostedTimeNamesWhatItsJournalsLack) {
    const auto posted_charge = [](const TestSite& site) {
        add_charge(site, {.posted = true});
        auto op = std::make_unique<Operator>(site, run_tsjob);
        op->type("<F4><F9><F2>\n\n\n\n\n<Down>\n2");
        return op;
    };
    // By entries in JCLOG and in JCTIMADJ, once the charge is changed.
    const std::map<std::pair<int, int>, std::string> told{
        {{0, 0}, "Its log entry and its time adjustment were not written."},
        {{1, 0}, "Part of its log entry and its time adjustment were not written."},
        {{2, 0}, "Its time adjustment was not written."},
        {{2, 1}, "Part of its time adjustment was not written."},
        {{2, 2}, ""},
    };
    std::set<std::pair<int, int>> seen;
    fill_at_each_write({posted_charge, "<F9>"}, [&](const TestSite& site, const std::string& window) {
        // The 2 typed last, as the field holds it: right-aligned in six characters with two
        // decimals.
        const bool changed = site.find<JobMasterRecord>("JCMASTER").time.hours.text() == "  2.00";
        const std::pair<int, int> entries{site.records("JCLOG001").size(), site.records("JCTIMADJ").size()};
        // The charge is rewritten before either journal, so both must be empty while it has its
        // old hours. The early return keeps this state out of `seen`, which is compared with
        // `told` alone.
        if (!changed) {
            EXPECT_EQ(entries, std::make_pair(0, 0));
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), Not(HasSubstr("changed"))));
            return;
        }
        seen.insert(entries);
        // Fixes the order of writing: both log entries come before the first adjustment, so a pair
        // such as {1, 1} fails. It also stops the lambda before `told.at` could throw.
        ASSERT_TRUE(told.contains(entries));
        if (told.at(entries).empty()) {
            EXPECT_EQ(window, "");
        } else {
            EXPECT_THAT(window, HasSubstr("The charge was changed.  " + told.at(entries) + "  Do not enter it again."));
        }
    });
    // Each pair in `seen` was found in `told`, so equal sizes mean that all five states came up.
    EXPECT_EQ(seen.size(), told.size()) << "each write failed in turn";
}

// By lines and log entries stored: what the window says of a day; nothing once the whole day is stored, and no more
// than the error when nothing of it is.
using DayTold = std::map<std::pair<int, int>, std::string>;
// An empty text in `told` stands for two states, nothing stored and all stored, so `whole` is
// compared first to tell them apart. For three lines, {3, 3} wants an empty window, while {0, 0}
// wants the disk error and no mention of a line.
void expect_day_told(const DayTold& told, std::pair<int, int> stored, std::pair<int, int> whole,
                     const std::string& window) {
    ASSERT_TRUE(told.contains(stored));
    if (stored == whole) {
        EXPECT_EQ(window, "");
        return;
    }
    EXPECT_THAT(window, HasSubstr(disk_full));
    if (told.at(stored).empty()) {
        EXPECT_THAT(window, Not(HasSubstr("Line")));
    } else {
        EXPECT_THAT(window, HasSubstr(told.at(stored)));
    }
}

TEST(InterruptedSave, ADayStoppedPartWayNamesTheLinesStoredAndWhatTheyLack) {
    const auto three_lines = [](const TestSite& site) {
        auto op = std::make_unique<Operator>(site, run_tsdaily);
        op->type("1\n<F1>2\n\n14\n\n");
        // Typing the lines must store nothing yet: the state {0, 0} has to turn up once the limit
        // is set.
        for (const char* text : {"One", "Two", "Three"})
            op->type(std::string("100\n1\n110\n") + text + "\n1\n\nB\n\n\n");
        return op;
    };
    // By lines and log entries stored.
    const DayTold told{
        {{0, 0}, ""},
        {{1, 0},
         "Line 1 was written.  Its log entry was not written.  Lines 2 and 3 were not written.  Check the day before "
         "you enter them again."},
        {{1, 1},
         "Line 1 of the day was written.  Lines 2 and 3 were not written.  Check the day before you enter them "
         "again."},
        {{2, 1},
         "Line 1 of the day was written.  Line 2 was written.  Its log entry was not written.  Line 3 was not "
         "written.  Check the day before you enter them again."},
        {{2, 2},
         "Lines 1 and 2 of the day were written.  Line 3 was not written.  Check the day before you enter them "
         "again."},
        {{3, 2},
         "Lines 1 and 2 of the day were written.  Line 3 was written.  Its log entry was not written.  Do not enter it "
         "again."},
        {{3, 3}, ""},
    };
    std::set<std::pair<int, int>> seen;
    fill_at_each_write({three_lines, "<F9>"}, [&](const TestSite& site, const std::string& window) {
        // Each line is followed by its own log entry, so the pairs run {0, 0}, {1, 0}, {1, 1}, {2,
        // 1} and so on to {3, 3}. Two lines stored before the first entry would give {2, 0}, which
        // is not in the table.
        const std::pair<int, int> stored{site.records("JCMASTER").size(), site.records("JCLOG001").size()};
        seen.insert(stored);
        expect_day_told(told, stored, {3, 3}, window);
    });
    EXPECT_EQ(seen.size(), told.size()) << "each write failed in turn";
}

TEST(InterruptedSave, ADayDeletedPartWayNamesTheLinesDeletedAndWhatTheyLack) {
    const Save delete_day{[](const TestSite& site) {
                              auto op = std::make_unique<Operator>(site, run_tsdaily);
                              op->type("1\n<F1>2\n\n14\n\n");
                              for (const char* text : {"One", "Two"})
                                  op->type(std::string("100\n1\n110\n") + text + "\n.75\n\nB\n\n\n");
                              // The first <F9> stores the two lines, so that there is something to
                              // delete. The keys stop just before the Y that sets off the
                              // deletion.
                              op->type("<F9><Esc><F4>2<F9><F3>");
                              return op;
                          },
                          "Y"};
    // By lines left and deletions logged.
    const DayTold told{
        {{2, 0}, ""},
        {{1, 0}, "Line 1 was deleted.  Its log entry was not written.  Line 2 was not deleted.  Check the day."},
        {{1, 1}, "Line 1 of the day was deleted.  Line 2 was not deleted.  Check the day."},
        {{0, 1}, "Line 1 of the day was deleted.  Line 2 was deleted.  Its log entry was not written.  Check the day."},
        {{0, 2}, ""},
    };
    std::set<std::pair<int, int>> seen;
    fill_at_each_write(delete_day, [&](const TestSite& site, const std::string& window) {
        // Storing the two lines has already logged entries of its own, so only those that start
        // with D are counted; the size of the whole log would not start from 0.
        const auto deletions = std::ranges::count_if(site.records("JCLOG001"),
                                                     [](const std::string& entry) { return entry.starts_with("D"); });
        const std::pair<int, int> stored{site.records("JCMASTER").size(), deletions};
        seen.insert(stored);
        // Here the whole is no lines left and two deletions logged. The first number falls as the
        // second rises: {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}.
        expect_day_told(told, stored, {0, 2}, window);
    });
    EXPECT_EQ(seen.size(), told.size()) << "each write failed in turn";
}

// The keys stop after the amount, and the Enter that ends that field is the save key.
const Save billed_advance{[](const TestSite& site) {
                              auto op = std::make_unique<Operator>(site, run_abentry);
                              op->type("<F1>100\n1\n\n\n15\n91\n500\ny\n125.5");
                              return op;
                          },
                          "\n"};

bool has_posting(const TestSite& site) {
    // `file_size` throws when the file is missing, so this counts on the program having created
    // it, even in a pass that saved nothing.
    return std::filesystem::file_size(site.data_path() + "WTPOST.DAT") > 0;
}

TEST(InterruptedSave, ABilledAdvanceIsSaidToBeSavedWithWhatItLacks) {
    std::set<std::string> seen;
    fill_at_each_write(billed_advance, [&](const TestSite& site, const std::string& window) {
        const bool saved = site.records("JCMASTER").size() == 1;
        const bool logged = site.records("JCLOG001").size() == 1;
        // In these passes the posting is there exactly when the advance is, so a saved advance
        // without its posting needs the separate trial below.
        EXPECT_EQ(has_posting(site), saved);
        seen.insert(std::string(saved ? "saved" : "not saved") + (logged ? ", logged" : ""));
        if (!saved) {
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), Not(HasSubstr("saved"))));
        } else if (!logged) {
            EXPECT_THAT(window,
                        HasSubstr("The advance was saved.  Its log entry was not written.  Do not enter it again."));
        } else {
            EXPECT_EQ(window, "");
        }
    });
    EXPECT_THAT(seen, testing::ElementsAre("not saved", "saved", "saved, logged"));

    // The posting file is a plain file, on a disk of its own that is full from the start.
    TestSite site;
    // Each write to /dev/full fails as on a full disk. The link must be in place before the
    // program opens the file, and `create_symlink` throws if the name is already taken.
    std::filesystem::create_symlink("/dev/full", site.data_path() + "WTPOST.DAT");
    const std::unique_ptr<Operator> op = billed_advance.up_to_save(site);
    op->type(billed_advance.save_key);
    EXPECT_THAT(window_words(*op),
                AllOf(HasSubstr("WTPOST.DAT"), HasSubstr("The advance was saved.  Its posting and its "
                                                         "log entry were not written.  Do not enter it "
                                                         "again.")));
    EXPECT_EQ(site.records("JCMASTER").size(), 1U);
    // The log has room here, yet no entry is expected: once the posting fails, the log entry is
    // left out too, and the message names both.
    EXPECT_EQ(site.records("JCLOG001").size(), 0U);
}

TEST(InterruptedSave, AnApprovalAfterItsJobWasStampedIsToBeEnteredAgain) {
    const Save approval{[](const TestSite& site) {
                            auto op = std::make_unique<Operator>(site, run_appmain);
                            op->type("<F1>100\n2\n3\n14\n24\ns\np\n2\n29\n0");
                            return op;
                        },
                        "\n"};
    std::set<std::string> seen;
    fill_at_each_write(approval, [&](const TestSite& site, const std::string& window) {
        // The stamp is one character inside the job's own record, while the approval is a record
        // in another file, so either can be there without the other.
        const bool stamped = site.find<JobRecord>("JOB", "01000002").whole.at(201, 1) == "P";
        const bool approved = site.records("JCOKJOBS").size() == 1;
        seen.insert(std::string(stamped ? "stamped" : "not stamped") + (approved ? ", approved" : ""));
        if (!stamped) {
            EXPECT_FALSE(approved);
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), Not(HasSubstr("saved"))));
        } else if (!approved) {
            // Unlike a charge, this is to be entered again, because what is lacking is the
            // approval itself and not just its log entry.
            EXPECT_THAT(window, HasSubstr("The job's billing details were saved.  Its approval was not written.  "
                                          "Enter the approval again."));
        } else {
            EXPECT_EQ(window, "");
        }
    });
    EXPECT_THAT(seen, testing::ElementsAre("not stamped", "stamped", "stamped, approved"));
}

TEST(InterruptedSave, ATaxTableSavedInPartNamesWhatIsMissing) {
    const Save two_taxes{[](const TestSite& site) {
                             auto op = std::make_unique<Operator>(site, run_taxmain);
                             op->type("State\n2400\n6\nCity\n<F4>24\n1.125\na");
                             return op;
                         },
                         "<F9>"};
    // By the number of records written: tax A, its category, tax B, its category.
    const std::map<std::size_t, std::string> missing{
        {1, "The billing category 997 of tax A, tax B and the billing category 996 of tax B were not written."},
        {2, "Tax B and the billing category 996 of tax B were not written."},
        {3, "The billing category 996 of tax B was not written."},
    };
    // A new site may already have billing categories, so their number is taken from a fresh site
    // and subtracted below.
    const std::size_t categories_before = TestSite().records("BILLCAT").size();
    std::set<std::size_t> seen;
    fill_at_each_write(two_taxes, [&](const TestSite& site, const std::string& window) {
        // With tax A and its category stored, this is 1 + (before + 1) - before = 2. The sum comes
        // before the subtraction, which keeps the unsigned value from wrapping while no category
        // is lost.
        const std::size_t stored = site.records("JCTAX").size() + site.records("BILLCAT").size() - categories_before;
        seen.insert(stored);
        if (stored == 0) {
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), Not(HasSubstr("saved"))));
        } else if (stored < 4) {
            EXPECT_THAT(window, AllOf(HasSubstr(disk_full), HasSubstr("Tax A of the table was saved.  " +
                                                                      missing.at(stored) + "  Open the table again")));
        } else {
            EXPECT_EQ(window, "");
        }
    });
    // Five states for four writes: 0 to 3 records stored when the disk fills, and 4 when the save
    // goes through.
    EXPECT_EQ(seen.size(), 5U) << "each of the four writes failed in turn";
}

}  // namespace
}  // namespace jc::test
