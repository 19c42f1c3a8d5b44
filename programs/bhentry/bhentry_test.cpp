/*
 * Types keys at a simulated station and checks the screen, the cursor and the bytes that reach
 * JCMASTER and its log. Each test works on a fresh `TestSite`, which `Operator` runs the program
 * against. `history` builds records both to seed the file and to compare with it, so its layout
 * has to match what the program stores. `OtherStation` competes for the program's lock on a key
 * through the same data directory.
 */
#include "programs/bhentry/bhentry.h"

#include <gmock/gmock.h>

#include "datafiles/charge_records.h"
#include "datafiles/setup_records.h"
#include "runtime/locks.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view duplicate = "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.";
constexpr std::string_view locked = "Another station is updating this record.   Press <Esc>, then retry.";

// A history with nothing but an amount to date and a last billing on 1 February 2024.
std::string history(const std::string& key, const std::string& serial, const std::string& jtd_amount = "") {
    // The 11-character key, the type and the serial number take offsets 0 to 16 and the stamps 17
    // to 35. Amount, hours and cost to date fill the next 27 (10, 8 and 9), which puts the last
    // billing date at 63, stored year first.
    return padded(key + "6" + serial + " 2403151030 5      " + padded(jtd_amount, 27) + "240201",
                  JobMasterRecord::length);
}

// Another station, as far as the lock on one client, job and category goes.
class OtherStation {
public:
    // The literal is split on purpose: a hex escape takes in every hex digit that follows, so the
    // B of BHENTRY would become part of it. The name must equal the program's own, or the two
    // would never meet on one lock.
    OtherStation(const TestSite& site, const std::string& key) : name_(std::string("\x12") + "BHENTRY" + key) {
        common_.data_path = site.data_path();
    }

    bool takes_lock() { return locks_.take_name_lock(name_); }
    void releases_lock() { locks_.release_name_lock(name_); }
    // Probes by taking the lock and giving it back at once, so that the check itself does not
    // stand in the program's way.
    bool finds_lock_free() {
        const bool free = takes_lock();
        releases_lock();
        return free;
    }

private:
    std::string name_;
    // Declared before `locks_`, which is constructed from it.
    SharedCommon common_;
    Locks locks_{common_};
};

// Fills in every field that can be typed, so that a shifted or swapped column shows up in the
// comparison.
TEST(BhEntry, StoresAHistoryToTheByte) {
    TestSite site;
    Operator op(site, run_bhentry);
    op.type("<F1>200\n1\n110\n");
    EXPECT_TRUE(op.sees(4, 42, "Juniper & Vale Garden Cen          :"));
    op.type("900\n12\n300\n");
    op.type("2\n1\n24\n1042\n500\n7\n175\n");
    op.leave("12\n31\n23\n998\n400\n5\n125\n<Esc><Esc>");

    // Dates typed as month, day, year are stored as year, month, day: 2, 1, 24 becomes 240201.
    // Invoice 1042 is zero-filled to 01042, and 900 becomes 900.00, right-aligned in ten places.
    const std::string stored =
        "020000011106  101 2403151030 5      "
        "    900.00   12.00   300.00"
        "240201    500.0001042    7.00   175.00"
        "231231    400.0000998    5.00   125.00" +
        blanks(46);
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(stored));
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + stored + " "));
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

TEST(BhEntry, StoresNoHoursForAPurchaseAndNoHalfDate) {
    TestSite site;
    Operator op(site, run_bhentry);
    // The 12 goes into the hours to date. Three steps up from the cost lead over hours and amount
    // to the category, as the serial number is passed by, and 310 then makes the record a
    // purchase.
    op.type("<F1>100\n1\n110\n\n12\n<Up><Up><Up>310\n");
    EXPECT_FALSE(op.sees("12.00"));
    EXPECT_TRUE(op.type("\n").is_at(21, 22));
    // With the hours passed over, the three bare Enters after the year are for invoice, amount and
    // cost. The 12 is then a previous billing month without day or year, and the stored record
    // shows no trace of it.
    op.type("\n2\n1\n24\n\n\n\n12<F9>");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(history("01000001310", "  101")));
    EXPECT_TRUE(op.type("100\n1\n110\n\n").is_at(19, 22)) << "the next record has hours again";
}

TEST(BhEntry, APurchaseCategoryCorrectedAtOnceGivesTheHoursBack) {
    TestSite site;
    Operator op(site, run_bhentry);
    op.type("<F1>100\n1\n310\n<Up>110\n900\n");
    EXPECT_TRUE(op.is_at(19, 22)) << "the hours to date are open again";
    op.type(".75\n\n2\n1\n24\n1042\n\n7.5\n<F9>");
    EXPECT_EQ(site.find<JobMasterRecord>("JCMASTER").history.jtd_hours.text(), "    0.75");
    EXPECT_EQ(site.find<JobMasterRecord>("JCMASTER").history.last_hours.text(), "    7.50");

    std::string twelve_hours = history("01000001120", "    7");
    // Offset 46 is where the hours to date begin: 36 characters of key and stamps, then 10 of
    // amount.
    twelve_hours.replace(46, 8, "   12.00");
    site.add("JCMASTER", twelve_hours);
    op.type("<Esc><F4>100\n1\n120<F9><F2>\n\n310\n");
    EXPECT_FALSE(op.sees(19, 22, "   12.00"));
    EXPECT_TRUE(op.type("<Up>120\n").sees(19, 22, "   12.00")) << "a change shows the stored hours again";
    op.type("<F9>");
    // Passing through a purchase category and back must cost the record nothing, so the whole of
    // it is compared.
    EXPECT_EQ(site.records("JCMASTER").back(), twelve_hours);
}

// A refused job leaves the cursor in its field, which is why the next number can be typed straight
// away. Job 6 is accepted, and the cursor moves on to the category.
TEST(BhEntry, RefusesJobsThatAreNotOpen) {
    TestSite site;
    Operator op(site, run_bhentry);
    EXPECT_TRUE(op.type("<F1>300\n1\n").sees(5, 42, "*** Job CLOSED ***"));
    EXPECT_TRUE(op.type("2\n").sees(5, 42, "*** Job INACTIVE ***"));
    EXPECT_TRUE(op.type("5\n").sees(5, 42, "*** Job is HELD ***"));
    EXPECT_TRUE(op.type("6\n").is_at(6, 22));
}

TEST(BhEntry, ADuplicateIsRefusedAndTheOtherRecordLeftAlone) {
    TestSite site;
    const std::string other = history("01000001120", "    2", "     20.00");
    site.add("JCMASTER", history("01000001110", "    1"));
    site.add("JCMASTER", other);
    Operator op(site, run_bhentry);
    EXPECT_TRUE(op.type("<F1>100\n1\n120\n\n\n\n2\n1\n24<F9>").sees(25, duplicate));
    // Looked at while the message still stands: the refused save must already have given up its
    // lock on the key. The serial counter, still at 101 below, must not have moved either.
    EXPECT_TRUE(OtherStation(site, "01000001120").finds_lock_free());
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "  101");

    // Now a change runs into the same duplicate, by moving record 1 from category 110 to 120.
    // Typing 110 again brings it back to its own key, which must not count as a duplicate of
    // itself.
    EXPECT_TRUE(op.type("<Esc><Esc><F4><F9><F2>\n\n120<F9>").sees(25, duplicate));
    op.type("<Esc>\n\n110\n11<F9>");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(history("01000001110", "    1", "     11.00"), other));
    // One change went through, logged as F and T; the refused attempts left nothing in the log.
    EXPECT_EQ(site.actions(), "FT");
}

TEST(BhEntry, SavesOnlyWhenNoOtherStationHoldsTheRecord) {
    TestSite site;
    OtherStation other(site, "01000001110");
    Operator op(site, run_bhentry);
    ASSERT_TRUE(other.takes_lock());
    EXPECT_TRUE(op.type("<F1>100\n1\n110\n\n\n\n2\n1\n24<F9>").sees(23, locked));
    EXPECT_THAT(site.records("JCMASTER"), IsEmpty());
    other.releases_lock();
    op.type("<Esc><F9>");
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(history("01000001110", "  101")));

    ASSERT_TRUE(other.takes_lock());
    EXPECT_TRUE(op.type("<Esc><F4><F9><F2><F9>").sees(23, locked));

    site.settings.multi_user = false;
    // The other station still holds the lock, but a site without multi-user mode saves all the
    // same. The log then has A for the first save and F and T for this change.
    Operator(site, run_bhentry).type("<F4><F9><F2><F9>");
    EXPECT_EQ(site.actions(), "AFT");
}

TEST(BhEntry, AChangeOvertakenByAnotherStationGivesUpTheLock) {
    // Runs once with the key kept and once with it changed, since the lock is on the key as typed
    // and must be released in both cases.
    for (const std::string category : {"110", "120"}) {
        TestSite site;
        site.add("JCMASTER", history("01000001110", "    1"));
        Operator op(site, run_bhentry);
        op.type("<F4><F9><F2>\n\n" + category);
        // Happens after the change was begun and before it is saved, so the record on file is no
        // longer the one that was read.
        site.edit<JobMasterRecord>("JCMASTER", "",
                                   [](const auto& record) { record.history.jtd_amount.set_right("5.00"); });
        op.type("<F9>");
        EXPECT_TRUE(OtherStation(site, "01000001" + category).finds_lock_free()) << category;
        EXPECT_THAT(site.records("JCMASTER"), ElementsAre(history("01000001110", "    1", "      5.00")));
    }
}

TEST(BhEntry, FindsHistoriesAmongTheOtherTypesAndShowsTheirAdjustments) {
    TestSite site;
    for (const char type : std::string("123457")) site.add("JCMASTER", std::string("01000001110") + type + "    9");
    // Of the right type, but with a Q just after the serial number, where `history` has a blank.
    // The searches must pass over it too.
    site.add("JCMASTER", "010000011106    8Q");
    // Offset 139 is the end of the previous billing. The adjustment hours are stored ahead of the
    // amount, while the screen line shows the amount first.
    site.add("JCMASTER", history("01000001110", "    1").substr(0, 139) + "     1.50   -45.00");
    Operator op(site, run_bhentry);
    for (const char* search : {"<F4><F9>", "<F7>\n<Esc><F4>100\n1\n110\n1<F9>"}) {
        EXPECT_TRUE(op.type(search).sees(7, 22, "    1"));
        EXPECT_TRUE(op.sees(22, 3, "Adjustmented  Amount    -45.00   Hours       1.50"));
    }
}

TEST(BhEntry, TheAdjustmentLineIsThatOfTheRecordShown) {
    TestSite site;
    const auto adjusted = [](const std::string& key, const std::string& serial, const std::string& hours_amount) {
        return history(key, serial).substr(0, 139) + hours_amount;
    };
    site.add("JCMASTER", adjusted("01000001110", "    1", "     1.50   -45.00"));
    site.add("JCMASTER", adjusted("01000001120", "    2", "     0.25    33.33"));
    // A purchase has other data from offset 139 on. If the line were painted from the record read
    // last instead of the one shown, these bytes would appear in it.
    site.add("JCMASTER", padded("010000013103    5V", 139) + "    12.50350.00240");
    Operator op(site, run_bhentry);
    const std::string second = "Adjustmented  Amount     33.33   Hours       0.25";
    EXPECT_TRUE(op.type("<F4><F9><F5>").sees(22, 3, second));
    EXPECT_TRUE(op.type("<F5> ").sees(22, 3, second)) << "a purchase passed over past the last history";
    EXPECT_TRUE(op.type("<F6>").sees(22, 3, "Adjustmented  Amount    -45.00   Hours       1.50"));
    EXPECT_TRUE(op.type("<F3>Y").sees(22, 3, second)) << "the history shown after a delete";
}

TEST(BhEntry, CannotStartWithoutTheControlRecord) {
    TestSite site;
    site.remove("JCCONTRL", "");
    Operator op(site, run_bhentry);
    EXPECT_TRUE(op.sees("Error 99"));
    op.leave("x");
    EXPECT_EQ(op.chained_to(), "MENU");
}

}  // namespace
}  // namespace jc::test
