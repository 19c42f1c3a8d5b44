/*
 * Runs the control record program from typed keys and checks the stored JCCONTRL record, the
 * letterhead file and the screen. The fixture gives every test a site of its own, and the tests
 * change settings, records or files around the `Operator` that does the typing. Several put a
 * second station to work through another `Operator`, `elsewhere` or a thread, because the main
 * rule under test is that no save may undo what another station has stored.
 */
#include "programs/ctlmain/ctlmain.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "datafiles/setup_records.h"
#include "runtime/locks.h"
#include "runtime/plain_file.h"
#include "tests/support/faults.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Keys from the first field.
const std::string to_title(13, '\n');
// Enter moves on by one field, so 13 of them lead from field 1 to the invoice title, field 14. The
// billing month is field 22.
const std::string to_period(21, '\n');
const std::string to_letterhead = "<PgDn><PgDn>";
// Every required field of the first two pages, for a new site, up to the last field of the second page.
const std::string new_site_pages =
    "9\n10\n19\n12\n15\n20\n29\n30\n39\n8\nhrs\ndue\n$$####.##\ntitle\nmkp\nfmt\nc1\nc2\nc3\nc4\nc5\n4\n2025\n"
    "6\n1200\n2200\n6100\n6200\n4900\n1\n3\n4\n";

constexpr std::string_view period_warning = "***Warning! Call VANTO Support Staff to change billing date. Press <Esc>.";

// `stored` reads the record afresh from the file at each call, so it shows what was saved and not
// what a form holds.
class CtlMain : public testing::Test {
protected:
    Record<ProductionControlRecord> stored() const { return site.find<ProductionControlRecord>("JCCONTRL"); }
    void elsewhere(const std::function<void(const ProductionControlRecord&)>& change) const {
        site.edit<ProductionControlRecord>("JCCONTRL", "", change);
    }
    // A missing file gives a text of its own, which keeps it apart from an empty one.
    std::string letterhead() const { return read_whole_file(letterhead_path).value_or("no file"); }

    TestSite site;
    // Initialized from `site`, which therefore has to be declared first.
    const std::string letterhead_path = site.data_path() + "LETTERHD.TXT";
};

TEST_F(CtlMain, SetsUpANewSiteToTheByte) {
    site.remove("JCCONTRL", "");
    // Leaving without a save must not create a record, as the next start would take a blank one
    // for the site's own.
    Operator(site, run_ctlmain).leave("<Esc>");
    EXPECT_THAT(site.records("JCCONTRL"), ElementsAre()) << "no blank record to pass for the control record";

    Operator op(site, run_ctlmain);
    op.type("<F9>");
    EXPECT_TRUE(op.is_at(4, 49)) << "a blank record cannot be saved";
    op.type(new_site_pages);
    // These pass the five letterhead lines without typing anything, which ends the form and brings
    // up the question. No letterhead file may come of it.
    op.type("\n\n\n\n\n");
    EXPECT_TRUE(op.sees(25, 25, " Are you done with this record? Y"));
    op.leave("\n");

    // The leading A is the status set just before the save. Categories are zero-filled to three
    // digits, 9 to 009, and account 1200 is stored as 1200.00.
    EXPECT_THAT(site.records("JCCONTRL"),
                ElementsAre("A009010019012015020029030039   008" + padded("hrs", 45) + padded("due", 50) +
                            padded("$$####.##", 67) + padded("title", 25) + "042025         FMT         " +
                            "1200.002200.006100.00" + blanks(50) + padded("mkp", 46) + "06" + padded("c1", 20) +
                            padded("c2", 20) + padded("c3", 20) + padded("c4", 20) + padded("c5", 20) +
                            "6200.004900.00001003004      "));
    EXPECT_EQ(letterhead(), "no file");
    EXPECT_EQ(op.chained_to(), "MENU");
}

TEST_F(CtlMain, AFirstSaveThatFailsLeavesTheControlFileEmpty) {
    // Copied before the removal, to be put back later as a record loaded from elsewhere.
    const Record<ProductionControlRecord> loaded = stored();
    site.remove("JCCONTRL", "");
    {
        // Confined to this block, so that the disk has room again when the record is added below.
        FillingDisk disk;
        Operator op(site, run_ctlmain);
        op.type(new_site_pages);
        disk.fill_after(0);
        EXPECT_TRUE(op.type("<F9>").sees("The disk is full"));
        op.leave("\n");
    }
    // Had the failed save left a piece of a record behind, that would be the first one found,
    // ahead of the record loaded next.
    EXPECT_THAT(site.records("JCCONTRL"), ElementsAre());

    site.add("JCCONTRL", loaded.whole.view());
    EXPECT_TRUE(Operator(site, run_ctlmain).sees(4, 49, "850")) << "the control record loaded later is the one shown";
}

TEST_F(CtlMain, TheFirstCheckThatFailsSaysWhyAndWhere) {
    // The categories in the order of the form: retainer, time, services, expenses, purchases, advance.
    const struct {
        // Categories that share just an end overlap as well: time 100 to 200 fails against
        // expenses from 200. A service range with one end at 0 and the other at 150 is refused
        // too, while 0 and 0 passes for none.
        std::string_view keys;
        std::string_view message;
        int row;
    } cases[] = {
        {"100 100 199 0 0 200 299 300 399 100", "Retainer overlaps with Time, Misc. Expense or Outside Purchase.", 4},
        {"399 100 199 0 0 200 299 300 399 860", "Retainer overlaps", 4},
        {"850 100 200 0 0 200 299 300 399 860", "Time cat. overlap with Expense or Outside Purchase categories.", 5},
        {"850 310 320 0 0 200 299 300 399 860", "Time cat. overlap", 5},
        {"850 100 199 99 150 200 299 300 399 860", "Finished service categories must be within the range for Time.", 6},
        {"850 100 199 0 150 200 299 300 399 860", "Finished service categories", 6},
        {"850 100 199 0 0 150 160 300 399 860", "Misc Exp. categories overlap with Time or Outside Purchase.", 7},
        {"850 100 199 0 0 200 300 300 399 860", "Misc Exp. categories", 7},
        {"850 100 199 0 0 200 299 150 160 860", "Outside Purchase categories overlap with Time or Misc Expense.", 8},
        {"850 100 199 0 0 200 299 250 260 860", "Outside Purchase categories", 8},
        {"850 100 199 0 0 200 299 300 399 850", "Advance Billing category overlaps with one or more other cat's.", 9},
        {"850 100 199 0 0 200 299 300 399 299", "Advance Billing category", 9},
        {"850 100 199 0 0 200 299 300 399 860 h d $####.##", "Must show $$####.## in disc. msg to show where", 13},
    };
    const auto before = site.records("JCCONTRL");
    for (const auto& [keys, message, row] : cases) {
        SCOPED_TRACE(keys);
        std::string script(keys);
        // Blanks become Enters, so each value goes into the next field. The last one has no Enter
        // after it and is taken in by F9.
        std::replace(script.begin(), script.end(), ' ', '\n');
        Operator op(site, run_ctlmain);
        op.type(script + "<F9>");
        EXPECT_TRUE(op.sees(25, message));
        EXPECT_EQ(op.beeps(), 1);
        op.type("<Esc>");
        // The case for row 13 is about a text field, which begins at column 8; the category fields
        // begin at column 49.
        EXPECT_TRUE(op.is_at(row, row == 13 ? 8 : 49));
        // The retainer is still the one typed: a refused save keeps the entries on the form.
        EXPECT_TRUE(op.sees(4, 49, keys.substr(0, 3)));
        op.leave("<Esc>");
    }
    EXPECT_EQ(site.records("JCCONTRL"), before);
}

TEST_F(CtlMain, ARangeCannotRunBackwardsNorServicesPastTime) {
    Operator op(site, run_ctlmain);
    // With time from 150, a TO of 120 is refused and the cursor stays there. Next, 181 fails as a
    // service category above the time limit of 180, first as FROM and then as TO.
    EXPECT_TRUE(op.type("\n150\n120\n").is_at(5, 58));
    EXPECT_TRUE(op.type("180\n181\n").is_at(6, 49));
    EXPECT_TRUE(op.type("150\n181\n").is_at(6, 58));
    op.leave("180<F9>");
    // Twelve characters from position 5 are the time range and then the service range, three
    // digits to a category.
    EXPECT_EQ(stored().whole.at(5, 12).text(), "150180150180");
}

TEST_F(CtlMain, AccountsAndCategoriesMustBeOnFile) {
    Operator op(site, run_ctlmain);
    op.type("<PgDn>\n1201\n");
    EXPECT_TRUE(op.sees(22, 4, "G/L Account 1201.00 = *** Not in file ***"));
    EXPECT_TRUE(op.is_at(9, 65));
    // F4 looks a code up, so 23 brings 2300.00 and, further down, 5 brings 500. Typed plainly, the
    // 7 became 007.
    op.type("<F4>23\n");
    EXPECT_TRUE(op.sees(22, 4, "G/L Account 2300.00 = Client advances"));
    // Row 22 has the account just entered and row 21 the one in the field that the cursor has
    // reached.
    EXPECT_TRUE(op.sees(21, 4, "G/L Account 2200.00 = Client prepayments"));
    // Leaves the second account as it is and blanks the third. A blank is accepted and clears the
    // row that held a name.
    op.type("\n \n");
    EXPECT_EQ(op.row(22), blanks(80));
    op.type("\n\n7\n");
    EXPECT_TRUE(op.sees(22, 4, "Prof. Rep. Cat. 007 = *** Not in file ***"));
    op.type("<F4>5\n<PgUp>");
    EXPECT_TRUE(op.sees(22, 4, "Current billing month and year 03-2024"));
    op.leave("<F9>");
    EXPECT_EQ(stored().whole.at(249, 21).text(), "2300.002200.00       ");
    EXPECT_EQ(stored().report_category_cancelled_expenses.text(), "500");
}

// With both modules off there is no list to check against, so 1 is stored as account 0001.00 and
// category 7 passes as well.
TEST_F(CtlMain, WithoutTheirModulesAnyAccountOrCategoryPasses) {
    site.settings.gl_installed = false;
    site.settings.prof_reporting_installed = false;
    Operator op(site, run_ctlmain);
    op.type("<PgDn>\n1\n\n\n\n\n7\n");
    EXPECT_TRUE(op.sees(22, 4, "Prof. Rep. Cat. 007 = PROF. REPORTING NOT INSTALLED"));
    op.leave("<F9>");
    EXPECT_EQ(stored().gl_charges_billed.text(), "0001.00");
}

TEST_F(CtlMain, StopsWhereTheControlFileIsNotInUse) {
    site.settings.job_cost_installed = false;
    Operator op(site, run_ctlmain);
    EXPECT_TRUE(op.sees("Error 52"));
    op.leave("\n");
    EXPECT_EQ(op.chained_to(), "MENU");

    // Job costing is still off, yet this setting alone lets the program start.
    site.settings.control_file_optional = true;
    EXPECT_TRUE(Operator(site, run_ctlmain).sees(4, 49, "850"));
}

TEST_F(CtlMain, OnlyYOrNAnswersTheQuestion) {
    Operator op(site, run_ctlmain);
    // Reaches the question with a new title typed, then tries Esc, x and Enter. Enter repeats the
    // x, so the question still stands.
    op.type(to_title + "BILL" + to_letterhead + "<PgDn>\n<Esc>x\n");
    EXPECT_TRUE(op.is_at(25, 57));
    op.type("n");
    // N goes back to the first field with BILL still on the form and nothing stored. The later Y
    // saves it without retyping.
    EXPECT_TRUE(op.is_at(4, 49));
    EXPECT_TRUE(op.sees(14, 8, "BILL"));
    EXPECT_EQ(trim(stored().invoice_title), "INVOICE");
    op.leave(to_letterhead + "<PgDn>\ny");
    EXPECT_EQ(trim(stored().invoice_title), "BILL");
}

TEST_F(CtlMain, AnOrdinaryStationCannotMoveTheBillingPeriod) {
    Operator op(site, run_ctlmain);
    // Three ways out of the changed period: saving at once, turning the page, and changing the
    // year instead of the month.
    for (const char* keys : {"4<F9>", "4<PgDn>", "\n2025\n"}) {
        // The first round walks to the month from the top. A refusal leaves the cursor on row 22
        // in the year, so later rounds just step up once.
        op.type(op.screen().cursor().row == 22 ? "<Up>" : to_period).type(keys).type("\nGO\n");
        EXPECT_TRUE(op.sees(16, 2, period_warning));
        op.type("<Esc>");
        EXPECT_TRUE(op.sees(16, 2, blanks(75)));
        // The refusal also puts the stored period back, so the F9 below saves March 2024
        // unchanged.
        EXPECT_TRUE(op.sees(22, 35, "03-2024"));
        EXPECT_TRUE(op.is_at(22, 38));
    }
    op.leave("<F9>");
    EXPECT_EQ(stored().current_period(), "2403");
}

TEST_F(CtlMain, TheSupportStationMovesItWithTheUnseenWordOfItsSite) {
    site.settings.support_operator_code = "007";
    site.settings.confirmation_word = "QZ";
    site.save_settings();
    // The right setup but the wrong station: 742 is refused although the site has a support
    // station.
    EXPECT_TRUE(Operator(site, run_ctlmain, {.station = "742"}).type(to_period + "4\n\n<Esc>").is_at(22, 38));

    Operator op(site, run_ctlmain, {.station = "007"});
    // The site has a confirmation word of its own, so the usual one does not move the period here.
    op.type(to_period + "4\n\n<Esc>go\n");
    EXPECT_TRUE(op.sees(22, 35, "03-2024"));
    op.type("<Up>4<F9><Esc>qz");
    EXPECT_TRUE(op.is_at(22, 43));
    // The blanks after the year show that the word is not echoed while it is typed. Small letters
    // are accepted.
    EXPECT_TRUE(op.sees(22, 35, "04-2024    "));
    op.leave("\n");
    EXPECT_EQ(stored().current_period(), "2404");

    // Without the saved settings no support station is named, and the usual word works at any
    // station.
    fs::remove(site.data_path() + "site.conf");
    Operator(site, run_ctlmain, {.station = "742"}).leave(to_period + "5<F9><Esc>go\n");
    EXPECT_EQ(stored().current_period(), "2405");
}

TEST_F(CtlMain, ASaveNeverSetsBackTheSerialsThatStationsAreTaking) {
    int taken = 0;
    // Keeps raising the serial counter and setting the billing day while the saves below run. A
    // save that wrote back the whole record as first read would lose some of these steps.
    std::jthread station([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            try {
                elsewhere([](const auto& record) {
                    record.next_serial.set_right(std::to_string(whole_value(record.next_serial) + 1));
                    record.last_billing_day.set("15");
                });
                // Reached when the change went through. One that throws stored nothing and must
                // not be counted, or the sum at the end would not come out.
                ++taken;
            } catch (const std::runtime_error&) {  // the save came first
            }
        }
    });
    for (int save = 1; save <= 20; ++save) {
        Operator(site, run_ctlmain).leave(to_title + "T" + std::to_string(save) + "<F9>");
        EXPECT_EQ(trim(stored().invoice_title), "T" + std::to_string(save));
    }
    station.request_stop();
    // `taken` is a plain int, so it may be read here after the thread has ended and not before.
    station.join();
    EXPECT_EQ(whole_value(stored().next_serial), 101 + taken);
    EXPECT_EQ(stored().last_billing_day.text(), "15");
}

TEST_F(CtlMain, AFieldChangedElsewhereIsShownAndEditedFromThere) {
    Operator op(site, run_ctlmain);
    op.type(to_title + "BILL" + to_letterhead + "Lantern");
    elsewhere([](const auto& record) { record.billing_month.set("04"); });
    // The save is refused because of a form field changed elsewhere, and the letterhead has to
    // wait along with it.
    op.type("<F9>");
    EXPECT_TRUE(op.sees("Another station changed this record"));
    EXPECT_EQ(letterhead(), "no file");
    op.type("\n");
    EXPECT_TRUE(op.sees(14, 8, "INVOICE"));
    // The stored month is now 04, so going back to 3 counts as moving the period and is refused,
    // although 03 was there when the form was opened.
    op.type(to_period + "3\n\n");
    EXPECT_TRUE(op.sees(16, 2, period_warning));
    op.leave("<Esc><F9>");
    EXPECT_EQ(stored().current_period(), "2404");
    // Only the record was changed elsewhere, so the letterhead typed before the refusal was kept
    // and goes out with this save.
    EXPECT_EQ(letterhead(), "Lantern\r\n");
}

// The update finds no record, and then the letterhead must not be written on its own.
TEST_F(CtlMain, ARecordThatHasGoneIsReportedAndNothingIsWritten) {
    Operator op(site, run_ctlmain);
    site.remove("JCCONTRL", "");
    EXPECT_TRUE(op.type(to_letterhead + "Lantern<F9>").sees("Another station changed or deleted this record"));
    op.leave("\n");
    EXPECT_THAT(site.records("JCCONTRL"), ElementsAre());
    EXPECT_EQ(letterhead(), "no file");
}

TEST_F(CtlMain, TheLetterheadKeepsItsMarkerLinesAndIsWrittenOnlyWhenChanged) {
    // Out of order on purpose: marker lines stand among the text, \x81 occurs twice, one line has
    // 80 characters, and there is one line more than the form can show.
    const std::string old =
        "\x84last  \r\nOne\r\n\x81old\r\n\r\n" + std::string(80, 'x') + "\n\x81new\r\nFour\r\nFive\r\nSix";
    replace_file(letterhead_path, old);
    // Typing the first line again as it was is no change, and the next run leaves without saving,
    // so the untidy file stays as it is.
    Operator(site, run_ctlmain).leave(to_letterhead + "One<F9>");
    Operator(site, run_ctlmain).leave(to_letterhead + "Other\n<Esc>");
    EXPECT_EQ(letterhead(), old);

    // A second name for the same contents. It would change too if the save wrote into the old file
    // instead of replacing it.
    fs::create_hard_link(letterhead_path, letterhead_path + ".in-use");
    Operator op(site, run_ctlmain);
    op.type(to_letterhead);
    EXPECT_TRUE(op.sees(11, 5, "Five "));
    op.leave(" Café\n\n\n \n <F9>");
    // The long line is cut to 70, blank lines at the end are dropped, and the marker lines come
    // last, with the later of the two \x81 lines kept. The blank second line stays because text
    // follows it.
    EXPECT_EQ(letterhead(), " Caf\x82\r\n\r\n" + std::string(70, 'x') + "\r\n\x81new\r\n\x84last\r\n");
    EXPECT_EQ(read_whole_file(letterhead_path + ".in-use"), old) << "the old file is never written into";

    Operator(site, run_ctlmain).leave(to_letterhead + " \n\n <F9>");
    // With no text left, the marker lines still keep the file in being.
    EXPECT_EQ(letterhead(), "\x81new\r\n\x84last\r\n");
}

TEST_F(CtlMain, TheLetterheadIsReadOnlyOnANetworkAndGoesWhenCleared) {
    const auto writable = [&] {
        return (fs::status(letterhead_path).permissions() & fs::perms::owner_write) != fs::perms::none;
    };
    Operator(site, run_ctlmain).leave(to_letterhead + "Lantern<F9>");
    EXPECT_FALSE(writable());
    site.settings.multi_user = false;
    // Replaces a file that the run before had left read-only.
    Operator(site, run_ctlmain).leave(to_letterhead + "Quill<F9>");
    EXPECT_TRUE(writable());
    Operator(site, run_ctlmain).leave(to_letterhead + " <F9>");
    // There are no marker lines here, so clearing the text removes the file itself.
    EXPECT_EQ(letterhead(), "no file");
}

TEST_F(CtlMain, ASaveSetsNoPermissionsOnAFileThatItDidNotMake) {
    constexpr fs::perms owner_only = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(site.data_path(), fs::perms::group_write, fs::perm_options::add);
    const std::string kept = site.data_path() + "letterhead.kept";
    replace_file(kept, "One\r\n");
    fs::permissions(kept, owner_only);
    fs::create_symlink(kept, letterhead_path);
    const std::string linked = site.data_path() + "letterhead.linked";
    // Names the same contents as `kept`, so writing through the symbolic link in place would show
    // up here.
    fs::create_hard_link(kept, linked);

    Operator(site, run_ctlmain).leave(to_letterhead + "Lantern<F9>");
    EXPECT_EQ(letterhead(), "Lantern\r\n");
    EXPECT_EQ(fs::status(kept).permissions(), owner_only);
    EXPECT_EQ(read_whole_file(linked), "One\r\n");
}

TEST_F(CtlMain, ASaveTidiesAwayTheDraftOfAStoppedOneButNotTheDraftOfOneUnderWay) {
    const std::string stopped = letterhead_path + ".UX3KUt";  // as a station switched off while writing leaves it
    replace_file(stopped, "Half\r\n");
    Operator(site, run_ctlmain).leave(to_letterhead + "Lantern<F9>");
    // The draft of a stopped save is cleared away by the next one, whatever its name ends in.
    EXPECT_FALSE(fs::exists(stopped));
    EXPECT_EQ(letterhead(), "Lantern\r\n");

    // Another station is writing the letterhead as this one saves: the save waits until theirs is in place, and then
    // writes nothing over it.
    const SharedCommon their_common{.data_path = site.data_path()};
    Locks their_locks(their_common);
    // Taken before the draft is made, so a save here has to wait for it before it tidies.
    // Otherwise it could delete a draft still being written.
    their_locks.lock_file("LETTERHD.TXT", LockKind::write);
    PlainFile their_draft = PlainFile::temporary_beside(letterhead_path);
    bool theirs_in_place = false;
    std::jthread station([&] {
        // Gives the operator below time to read the old letterhead and press F9, so that the save
        // meets the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        their_draft.write(0, "Quill\r\n");
        // True if the draft was still there to be renamed, so this also proves that nobody tidied
        // it away.
        theirs_in_place = rename(their_draft.path().c_str(), letterhead_path.c_str()) == 0;
        their_locks.unlock_file("LETTERHD.TXT");
    });
    Operator op(site, run_ctlmain);
    op.type(to_letterhead + "Lantern & Quill<F9>");
    // Must come before the next check, which reads a variable that the thread sets.
    station.join();
    EXPECT_TRUE(theirs_in_place);
    EXPECT_TRUE(op.sees("Another station changed this record"));
    op.type("\n" + to_letterhead);
    EXPECT_TRUE(op.sees(7, 5, "Quill  "));
    op.leave("<Esc>");
    EXPECT_EQ(letterhead(), "Quill\r\n");
}

TEST_F(CtlMain, ALetterheadSavedElsewhereIsNeverWrittenOver) {
    Operator first(site, run_ctlmain);
    Operator second(site, run_ctlmain);
    second.type(to_letterhead + "Line one by 001");
    first.leave(to_letterhead + "\n\nLine three by 002<F9>");
    EXPECT_EQ(letterhead(), "\r\n\r\nLine three by 002\r\n");
    // The other page's change must wait too: the record is shown as stored, and so is the letterhead.
    EXPECT_TRUE(second.type("<F9>").sees("Another station changed this record"));
    EXPECT_EQ(letterhead(), "\r\n\r\nLine three by 002\r\n");
    second.type("\n" + to_letterhead);
    EXPECT_TRUE(second.sees(9, 5, "Line three by 002"));
    // Typed onto the letterhead now shown as stored, so both stations' lines end up in the file.
    second.leave("Line one by 001<F9>");
    EXPECT_EQ(letterhead(), "Line one by 001\r\n\r\nLine three by 002\r\n");
}

TEST_F(CtlMain, OnANewSiteASaveRefusedForAnotherStationsGoesOnAsAChangeOfTheRecordItStored) {
    site.remove("JCCONTRL", "");
    Operator first(site, run_ctlmain);
    Operator second(site, run_ctlmain, {.station = "002"});
    first.type(new_site_pages + "Lantern Lane 4");
    // Tells the two records apart, so that the check below shows whose was kept.
    std::string statements = new_site_pages;
    statements.replace(statements.find("title"), 5, "Statement");
    // Five Enters pass the letterhead lines and the sixth accepts the Y offered by the question.
    second.leave(statements + "Harbour Road 9\n\n\n\n\n\n");
    EXPECT_TRUE(first.type("<F9>").sees("Another station changed this record"));
    EXPECT_TRUE(first.type("\n").sees(14, 8, "Statement"));
    EXPECT_TRUE(first.type(to_letterhead).sees(7, 5, "Harbour Road 9"));

    // The refused save was to add a record. This one must change the record that the other station
    // stored, or there would be two.
    first.leave("<PgUp><PgUp>852<F9>");
    EXPECT_THAT(site.records("JCCONTRL"), testing::SizeIs(1));
    EXPECT_EQ(stored().retainer_category.text(), "852");
    EXPECT_EQ(stored().invoice_title.text(), padded("Statement", 25)) << "the record that 002 stored is kept";
    EXPECT_EQ(letterhead(), "Harbour Road 9\r\n");
}

TEST_F(CtlMain, ALetterheadLineCannotPassForAMarkerLine) {
    Operator op(site, run_ctlmain);
    op.type(to_letterhead + "éditions Quill<F9>");
    EXPECT_TRUE(op.sees(25, "A line cannot begin with ü, é, â or ä."));
    op.leave("<Esc><Home><Ins> <F9>");
    // The escape for é is octal because a hex one would take the d that follows as another digit.
    EXPECT_EQ(letterhead(), " \202ditions Quill\r\n");
}

TEST_F(CtlMain, ALetterheadThatCannotBeWrittenOrDeletedIsAnError) {
    // Clearing the line again still counts as a change, so this save has to delete the file rather
    // than write it.
    const std::string typed_and_cleared = to_letterhead + "Lantern\n<Up> <F9>";
    for (const std::string& keys : {to_letterhead + "Lantern<F9>", typed_and_cleared}) {
        Operator op(site, run_ctlmain);
        // A directory under the letterhead's name gets in the way of both writing and deleting. It
        // is made after the program has started.
        fs::create_directory(letterhead_path);
        EXPECT_TRUE(op.type(keys).sees("Error 71"));
        EXPECT_TRUE(op.sees("File LETTERHD.TXT")) << "not the control record, which was saved";
        op.leave("\n");
        fs::remove(letterhead_path);
    }
    Operator(site, run_ctlmain).leave(typed_and_cleared);  // no file to delete is no failure
}

}  // namespace
}  // namespace jc::test
