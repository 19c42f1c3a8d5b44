// A day in JCMASTER: adding, finding, changing and deleting it, beside other programs and other stations.
#include <random>

#include "datafiles/setup_records.h"
#include "programs/tsdaily/timesheet_fixture.h"
#include "tests/support/key_script.h"

namespace jc::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Prompts by which a test tells whether a day is shown and open to commands, or the program is
// back at its command line.
constexpr std::string_view in_record_mode = "<F2>=Chg";
constexpr std::string_view at_command_line = "<F1>=Add";
// This message and the next begin alike, so each is quoted far enough to tell a day that is still
// there from one that may be gone.
constexpr std::string_view changed_elsewhere = "Another station changed this record, so nothing was written.  It will";
constexpr std::string_view changed_or_deleted =
    "Another station changed or deleted this record, so nothing was written.";
constexpr std::string_view locked = "Another station is updating this employee.  Press <Esc>, then retry.";

TEST_F(Timesheet, ADayOverThreePagesIsAddedFoundChangedAndDeleted) {
    const auto op = start("3");
    op->type(add_day + line("Headlines", "7.5") + "\n" + line("Third") + "<PgDn>" + line("Ninth") + "<PgDn>" +
             line("Seventeenth") + "<F9>");
    EXPECT_TRUE(op->sees(6, 66, "       0.00"));
    // The amounts follow from the hours: 7.5 x 12.50 = 93.75 and 7.5 x 45.00 = 337.50.
    const std::string first = "010000011101  101T2403151030B5240314002" + padded("Headlines", 50) +
                              "  7.50100     93.75  337.50  14100.00" + blanks(48) + "0" + blanks(10);
    ASSERT_EQ(charges().size(), 4U);
    EXPECT_EQ(charges().front(), first);
    EXPECT_EQ(site.records("JCLOG001").front(), "A" + first + " ");
    EXPECT_EQ(charge(3).serial_number.text(), "  104");

    op->type("<Esc>" + find_day);
    EXPECT_TRUE(op->sees(4, 16, "002      Tomas Lindqvist"));
    EXPECT_TRUE(op->sees(13, text, "Seventeenth"));
    // The first line gives 337.50 and the three lines of one hour 45.00 each: 337.50 + 135.00 =
    // 472.50.
    EXPECT_TRUE(op->sees(7, 66, "$    472.50"));

    op->clock.hour = 11;
    op->type("<F2>\n13\n\n<Down>");
    EXPECT_TRUE(op->sees(23, 67, "Serial #  102"));
    op->type(" \n<PgDn>" + line("Added") + "<F9>");
    // Four adds, then the change in the order of the grid: FT for 101 rewritten, D for 102
    // emptied, FT twice for 103 and 104, and A for the new line.
    EXPECT_EQ(site.actions(),
              "AAAA"
              "FT"
              "D"
              "FTFT"
              "A");
    // Only the hour of the clock at offset 24 (10 to 11) and the day worked at offset 34 (14 to
    // 13) may differ; the serial number stays the same.
    EXPECT_EQ(charges().front(), std::string(first).replace(24, 2, "11").replace(34, 2, "13"));
    EXPECT_TRUE(op->sees(5, 16, "03-13-24"));
    EXPECT_TRUE(op->sees(13, text, "Added"));

    op->leave("<F3>Y<Esc>");
    EXPECT_THAT(charges(), IsEmpty());
    // Skips the twelve actions checked above; what follows is one D for each of the four lines
    // left.
    EXPECT_EQ(site.actions().substr(12), "DDDD");
    EXPECT_THAT(site.records("JCTIMADJ"), IsEmpty());
    EXPECT_EQ(op->chained_to(), "MENU");
}

TEST_F(Timesheet, EqualLinesAreEachRewrittenInPlaceAndKeepWhatOtherProgramsStored) {
    // Stored in the order 3, 1, 2 but shown by serial number. So charge(1) is the first line of
    // the grid and charge(2) the second, and a rewrite in place must keep that order in the file.
    store({{3}, {1}, {2}});
    for (const int serial : {1, 2, 3}) {
        edit({serial}, [](const JobMasterRecord& record) {
            record.whole.at(19, 10).set("2403151030");
            record.time.posted_flag.set("Y");
            // An hour in these tests comes to 12.50 or 45.00, so 40.00 would not survive if a new
            // description alone made the program work out the amount again.
            record.time.amount.set_right("40.00");
            record.whole.at(127, 11).set("02000001120");
        });
    }
    edit({2}, [](const JobMasterRecord& record) { record.trailer.post_state.set(PostState::posted); });
    const std::vector<std::string> before = charges();

    const auto op = start("1");
    // Puts 7 in the job of serial 1 and a new description in serial 2, and leaves serial 3 alone.
    op->type(find_day + change_day + "\n7<Down>\n\n\nSecond<F9>");
    EXPECT_EQ(charges()[0], before[0]);
    EXPECT_EQ(charge(1).job_number.text(), "0007");
    // The eleven characters stored here by another program go blank once the job is changed.
    // Serial 2, which keeps its job, keeps them too.
    EXPECT_TRUE(charge(1).whole.at(127, 11).is_blank());
    // Besides the description at offset 39, only the post state at offset 174 differs: it was
    // posted, and the change makes it 2.
    EXPECT_EQ(charges()[2], std::string(before[2]).replace(39, 6, "Second").replace(174, 1, "2"));
    // All three lines are rewritten, but only the two with a real change leave a pair in JCTIMADJ.
    // The delete then adds a D there for each of the three.
    EXPECT_EQ(site.actions(), "FTFTFT");
    EXPECT_EQ(site.actions("JCTIMADJ"), "FTFT");
    op->type("<F3>Y");
    EXPECT_EQ(site.actions("JCTIMADJ"), "FTFTDDD");
}

TEST_F(Timesheet, ADayLargerThanTheGridIsShownInPartAndTheRestLeftAlone) {
    // One page has room for eight lines, so the ninth, a billed one, is stored but not loaded.
    store_lines(8);
    store({{9, "D"}});
    const auto op = start("1");
    op->type(find_day);
    EXPECT_TRUE(op->sees(20, 1, "Warning !   More entries exist than this program can edit (8).  Press <Esc>."));
    op->type("<Esc>");
    EXPECT_TRUE(op->sees(6, 66, "       8.00"));
    // A billed line keeps the day, though it is not shown.
    EXPECT_TRUE(op->type("<F3>Y").sees("Billed records can't be deleted.  Press <Esc>."));
    EXPECT_EQ(charges().size(), 9U);
    // The line is found by the first 17 characters of its image, which do not include the status.
    // That is why it can be found while it is stored as D, and why it then equals StoredLine{9}
    // again.
    edit({9}, [](const JobMasterRecord& record) { record.billing_status.set("B"); });
    op->type("<Esc><F3>Y");
    // The delete takes the eight lines that were loaded. The ninth then comes onto the grid as a
    // day of one hour.
    EXPECT_THAT(charges(), ElementsAre(StoredLine{9}.image()));
    EXPECT_TRUE(op->sees(10, text, "Line 9")) << "what is left of the day is still to be billed";
    EXPECT_TRUE(op->sees(6, 66, "       1.00"));
    EXPECT_TRUE(op->sees(in_record_mode));
}

TEST_F(Timesheet, WhatIsLeftOfADayDeletedInPartIsShownWhicheverWayTheSearchWent) {
    struct Case {
        const char* way;
        std::string keys;
    };
    // The 14th has nine lines and is reached directly, from the 13th by a step forward, or from
    // the 15th by a step back. After the delete the line left must win over both neighbours.
    const Case cases[] = {
        {"found by its date", find_day},
        {"stepped forward onto", "<F4>2<F9><F5>"},
        {"stepped back onto", "<F4>2\n3\n15\n24<F9><F8>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        site.remove("JCMASTER", "");
        store({{.serial = 20, .date = "240313"}});
        store_lines(9);
        store({{.serial = 21, .date = "240315"}});
        const auto op = start("1");
        op->type(c.keys);
        EXPECT_TRUE(op->sees(20, 1, "Warning !   More entries exist than this program can edit (8)."));
        EXPECT_EQ(op->row(24) + op->row(25), blanks(160)) << "the search's prompt and hint offer other keys than <Esc>";
        op->type("<Esc><F3>Y");
        EXPECT_THAT(charges(), ElementsAre(StoredLine{.serial = 20, .date = "240313"}.image(), StoredLine{9}.image(),
                                           StoredLine{.serial = 21, .date = "240315"}.image()));
        EXPECT_TRUE(op->sees(5, 16, "03-14-24"));
        EXPECT_TRUE(op->sees(10, text, "Line 9"));
        // Nothing of the eight deleted lines may stay on the grid below the one that is left.
        EXPECT_TRUE(op->sees(11, text, "      "));
        EXPECT_TRUE(op->sees(in_record_mode));
    }
}

TEST_F(Timesheet, AfterADeleteTheNearestDayOfTheEmployeeIsShownPastAnotherEmployeesDay) {
    struct Case {
        const char* way;
        std::string keys;
        std::string other_employee;
        const char* shown;
    };
    // By employee and date, the other employee's day lies right beside the day deleted: 003 after
    // the last day of 002, or 001 before its first. The search has to turn round there to find a
    // day that matches.
    const Case cases[] = {
        {"stepped forward onto the last day", "<F4>2<F9><F5><F3>Y", "003", "03-13-24"},
        {"stepped back onto the first day", "<F4>2<F9><F5><F6><F3>Y", "001", "03-15-24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        site.remove("JCMASTER", "");
        store({{.serial = 1, .date = "240313"}, {.serial = 2, .date = "240313"}});
        store({{.serial = 3, .employee = c.other_employee, .date = "240314"}});
        store({{.serial = 4, .date = "240315"}, {.serial = 5, .date = "240315"}});
        const auto op = start("1");
        op->type(c.keys);
        EXPECT_TRUE(op->sees(in_record_mode));
        EXPECT_TRUE(op->sees(5, 16, c.shown));
        // Five lines stored, less the two of the day deleted.
        EXPECT_THAT(charges(), testing::SizeIs(3));
    }
}

// What is left of a deleted day is offered to the search once; when the search refuses it, the search goes on by day.
TEST_F(Timesheet, WhatIsLeftOfADeletedDayThatTheSearchRefusesIsPassedForTheNearestDayThatMatches) {
    struct Case {
        const char* way;
        bool larger_than_the_grid;  // else another station adds a line to the day moved, before the delete
        std::string keys;           // from the first search to the delete
        const char* shown;          // the employee of the day shown after the delete; empty: none, the command line
    };
    const std::string moved = "<F2>\n13\n<F9>";
    const std::string back = "\n<Esc>";  // the step found nothing, and the day comes back with its warning
    // In the first two cases <F8> or <F7> steps out of the search onto the nine lines of 002,
    // which the search for 3 or 1 does not match. In the last two the day matched when found, but
    // is then moved from the 14th to the 13th.
    const Case cases[] = {
        {"stepped back onto it, then no previous match", true, "<F4>3<F9><F8><Esc><F6>" + back, "003"},
        {"stepped forward onto it, then no next match", true, "<F4>1<F9><F7><Esc><F5>" + back, "001"},
        {"moved to a date not searched for", false, "<F4>\n3\n14\n24\n<F5>" + moved, "001"},
        {"moved, with no other day that matches", false, "<F4>3\n3\n14\n24\n" + moved, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        site.remove("JCMASTER", "");
        store({{.serial = 30, .employee = "001"}});
        if (c.larger_than_the_grid) store_lines(9);
        store({{.serial = 20, .employee = "003"}});
        const auto op = start("1");
        op->type(c.keys);
        // Added after the moved day was read, so the delete leaves it behind. Its date is the 13th
        // and the search asks for the 14th, so it is refused as the day to show.
        if (!c.larger_than_the_grid) store({{.serial = 21, .employee = "003", .date = "240313"}});
        op->type("<F3>Y");
        if (*c.shown == '\0') {
            EXPECT_TRUE(op->sees(at_command_line));
        } else {
            EXPECT_TRUE(op->sees(in_record_mode));
            EXPECT_TRUE(op->sees(4, 16, c.shown));
            EXPECT_TRUE(op->sees(5, 16, "03-14-24"));
        }
    }
}

TEST_F(Timesheet, ADayLargerThanTheGridKeepsItsDateAndTheOtherChanges) {
    store_lines(9);
    const std::vector<std::string> before = charges();
    const auto op = start("1");
    // Changes both the date and the description of the first line. Moving the eight lines loaded
    // would part them from the ninth, so the refusal has to come before anything is written.
    op->type(find_day + "<Esc><F2>\n15\n\n\n\n\nEdited<F9>");
    EXPECT_TRUE(op->sees(22, "The date of a day with more than 8 entries can't be changed.  Press <Esc>."));
    EXPECT_EQ(charges(), before);
    EXPECT_EQ(site.actions(), "");

    // Putting the date back is enough to save the description typed earlier. The eight lines
    // loaded make eight pairs, and the ninth is not touched.
    op->type("<Esc>\n14<F9>");
    EXPECT_EQ(site.actions(), times(8, "FT"));
    EXPECT_EQ(trim(charge(0).time.description), "Edited");
    for (const std::string& stored : charges()) EXPECT_EQ(Record<JobMasterRecord>(stored).time.work_day.text(), "14");
    // The day is still too large after the change, so its warning has to be answered before the
    // commands come back.
    EXPECT_TRUE(op->type("<Esc>").sees(in_record_mode));
}

// When a change or a delete brings a day larger than the grid onto it, its warning is answered by <Esc> alone: the
// prompt and the field's hint of the change do not stand behind it, the totals of the lines loaded do.
TEST_F(Timesheet, AfterAChangeOrADeleteTheWarningThatADayIsLargerThanTheGridStandsWithoutTheirPrompt) {
    struct Case {
        const char* way;
        std::string keys;                      // to the warning, or to what another program does meanwhile
        std::function<void()> meanwhile = {};  // and then `more_keys` to the warning
        std::string more_keys;
        std::string_view after = in_record_mode;  // once the warning is read
    };
    const auto described_elsewhere = [this] {
        edit({1}, [](const JobMasterRecord& record) { record.time.description.set("Described elsewhere"); });
    };
    // The delete of the 13th brings up the 14th, and a completed change reads the 14th again. In
    // the last case <F9> brings the news, the space answers it, and the warning follows with the
    // change still open.
    const Case cases[] = {
        {"the nearest after a delete", "<F4>2<F9><F3>Y"},
        {"changed", find_day + "<Esc><F2><F9>"},
        {"changed elsewhere meanwhile", find_day + "<Esc><F2>", described_elsewhere, "<F9> ", "<F9>=Completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        site.remove("JCMASTER", "");
        store({{.serial = 20, .date = "240313"}});
        store_lines(9);
        const auto op = start("1");
        op->type(c.keys);
        if (c.meanwhile) c.meanwhile();
        op->type(c.more_keys);
        EXPECT_TRUE(op->sees(20, 1, "Warning !   More entries exist than this program can edit (8)."));
        EXPECT_EQ(op->row(24) + op->row(25), blanks(160));
        EXPECT_TRUE(op->sees(6, 66, "       8.00"));
        EXPECT_TRUE(op->type("<Esc>").sees(24, c.after));
    }
}

TEST_F(Timesheet, SerialsRestartWhileThereIsStillRoomForADay) {
    site.edit<ProductionControlRecord>("JCCONTRL", "", [](const auto& control) { control.next_serial.set("99959"); });
    // A day has at most five pages of eight lines, and 99959 + 40 = 99999, the highest number that
    // five digits hold. So the line after 99959 already gets serial 1.
    start("1")->type(add_day + line("One") + line("Two") + "<F9>");
    EXPECT_EQ(charge(0).serial_number.text(), "99959");
    EXPECT_EQ(charge(1).serial_number.text(), "    1");
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "    2");
}

TEST_F(Timesheet, ABilledLineIsNeitherChangedNorMovedNorDeleted) {
    const StoredLine billed{.serial = 1, .status = "D", .charged_to = "03000001110"};  // its job is closed by now
    store({billed, {2}});
    const auto op = start("1");
    op->type(find_day + "<F3>Y");
    EXPECT_TRUE(op->sees("Billed records can't be deleted.  Press <Esc>."));
    op->type("<Esc><F2>\n13\n\n");
    // The billed line on row 10 is passed over, so typing starts on row 11.
    EXPECT_TRUE(op->is_at(11, client));
    op->type("<F9>");
    // The day is split: the billed line stays on the 14th byte for byte, while serial 2 moves to
    // the 13th with the one FT and becomes the day shown.
    EXPECT_EQ(charges().front(), billed.image());
    EXPECT_EQ(site.actions(), "FT");
    EXPECT_TRUE(op->sees(10, text, "Line 2"));
}

TEST_F(Timesheet, AChangeThatOnlyAddsOrEmptiesLinesIsFollowedByTheDayAsStored) {
    store({{1, "D"}, {.serial = 2, .date = "240315"}});
    const auto op = start("1");
    // The billed line cannot be entered, so the new line goes below it. The second change rewrites
    // only that new line, which gives A and then a single FT.
    op->type(find_day + change_day + line("Added") + "<F9><F2><F9>");
    EXPECT_EQ(site.actions(), "AFT");
    // Steps on to the 15th and empties its only line. The D leaves no day to show, hence the
    // command line.
    op->type("<F7>" + change_day + " <F9>");
    EXPECT_EQ(site.actions(), "AFTD");
    EXPECT_TRUE(op->sees(at_command_line));
}

TEST_F(Timesheet, NothingIsWrittenOverWhatAnotherProgramStoredMeanwhile) {
    store({{1}, {2}, {3}});
    const auto op = start("1");
    op->type(find_day + change_day + "\n\n\nMine\n");
    edit({2}, [](const JobMasterRecord& record) { record.billing_status.set("D"); });
    EXPECT_TRUE(op->type("<F9>").sees(changed_elsewhere));
    op->type("\n");
    EXPECT_TRUE(op->sees(10, text, "Line 1"));
    EXPECT_TRUE(op->sees(11, status, "D"));

    // The status stored is D by now, so the full image would no longer match; the first 17
    // characters still do.
    site.remove("JCMASTER", StoredLine{2}.image().substr(0, 17));
    op->type("<Esc>" + find_day);
    site.remove("JCMASTER", StoredLine{1}.image());
    EXPECT_TRUE(op->type("<F3>Y").sees(changed_elsewhere));
    EXPECT_TRUE(op->type("\n").sees(10, text, "Line 3"));

    op->type("<F2>");
    site.remove("JCMASTER", "");
    EXPECT_TRUE(op->type("<F9>").sees(changed_or_deleted));
    // With no line left to read again, only the message for a day that may be gone is shown, not
    // both in turn.
    EXPECT_FALSE(op->sees(changed_elsewhere));
    EXPECT_TRUE(op->type("\n").sees(at_command_line));
    EXPECT_EQ(site.actions(), "");
    // A second station gets past the employee, so the change that ended in the news has not kept
    // 002 locked.
    EXPECT_TRUE(start("1", "002")->type("<F1>2\n").is_at(5, 16));
}

TEST_F(Timesheet, BehindTheNewsThatADayChangedElsewhereItStandsAsStoredOnItsFirstPage) {
    struct Case {
        const char* elsewhere;
        std::function<void()> change;
        std::string_view news;
        const char* first_line;
        const char* hours;
        bool still_changing;  // else back at the command line, where the change's prompt and hints have no place
    };
    const Case cases[] = {
        {"deleted", [this] { site.remove("JCMASTER", ""); }, changed_or_deleted, "     ", "       0.00", false},
        {"changed", [this] { edit({1}, [](const JobMasterRecord& record) { record.time.hours.set_right(".75"); }); },
         changed_elsewhere, "Line 1", "       1.75", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        site.remove("JCMASTER", "");
        store({{1}, {2}});
        const auto op = start("2");
        op->type(find_day + "<F2>\n\n\n\n\n\n\n3");  // three hours in the first line: not what is stored
        c.change();
        EXPECT_TRUE(op->type("<F9>").sees(c.news));  // typed on the first page, left on the second
        EXPECT_TRUE(op->sees(10, text, c.first_line));
        // Where the day was changed, .75 + 1.00 = 1.75; the 3 hours typed would have made it 4.00.
        EXPECT_TRUE(op->sees(6, 66, c.hours));
        // The page mark shows page 1 on row 12 and the count of 2 on row 17.
        EXPECT_TRUE(op->sees(12, 79, "1"));
        EXPECT_TRUE(op->sees(17, 79, "2"));
        if (c.still_changing) {
            EXPECT_TRUE(op->sees(24, 5, "<F9>=Completed"));
        } else {
            EXPECT_EQ(op->row(24) + op->row(25), blanks(160));
        }
    }
    // A full page ends the pass on the look-up of its last line, which belongs to the day gone too.
    site.remove("JCMASTER", "");
    store_lines(8);
    const auto op = start("1");
    op->type(find_day + "<F2>");
    site.remove("JCMASTER", "");
    EXPECT_TRUE(op->type("<F9>").sees(changed_or_deleted));
    EXPECT_EQ(op->row(20), blanks(80));
}

TEST_F(Timesheet, OnlyTimeWorkedIsALineOfADay) {
    const StoredLine purchase{.serial = 1, .charged_to = "01000001100", .type = "3"};
    const StoredLine quote{.serial = 2, .source = "Q"};
    store({purchase, quote, {3}});
    const auto op = start("1");
    op->type(find_day);
    EXPECT_TRUE(op->sees(10, text, "Line 3"));
    EXPECT_TRUE(op->sees(6, 66, "       1.00"));
    op->type("<F2><F9><F3>Y");
    EXPECT_THAT(charges(), ElementsAre(purchase.image(), quote.image()));
    // The two records still carry the date and employee searched for, yet they make no day.
    EXPECT_TRUE(op->type(find_day).sees("Record not found."));
}

TEST_F(Timesheet, SearchesAndStepsByWholeDays) {
    // In order of employee and date: the blank employee, 001, two lines of 002 on the 1st and two
    // on the 14th, RJP, and ZZZ with only a purchase. <F5> and <F6> keep to the search, while <F7>
    // and <F8> step beyond it.
    store({{1, "B", "001"},
           {2, "B", "002", "240301"},
           {3, "B", "002", "240301"},
           {4},
           {5},
           {6, "B", "RJP"},
           {.serial = 7, .employee = "ZZZ", .type = "3"},
           {8, "B", "   "}});
    const auto op = start("2");
    // Types the keys and tells whether the first line of the grid then has this description, which
    // identifies the day.
    const auto shows = [&op](const std::string& keys, const std::string& first_line) {
        return op->type(keys).sees(10, text, first_line);
    };
    EXPECT_TRUE(shows("<F4>2<F9>", "Line 2"));
    EXPECT_TRUE(shows("<F5>", "Line 4"));
    EXPECT_TRUE(op->type("<F5>").sees("There is no next record."));
    EXPECT_TRUE(shows("\n<F7>", "Line 6"));
    edit({6}, [](const JobMasterRecord& record) { record.time.description.set("Edited"); });
    EXPECT_TRUE(shows("<F7>\n", "Edited"));  // only a purchase lies beyond
    EXPECT_TRUE(shows("<F8><F8>", "Line 2"));
    EXPECT_TRUE(shows("<F8><F8>\n<F7>", "Line 2"));
    // Pages go round: <PgUp> on the first of two shows the second, and <PgDn> there comes back to
    // the first.
    EXPECT_TRUE(op->type("<PgUp>").sees(12, 79, "2"));
    EXPECT_TRUE(shows("<PgDn>", "Line 2"));

    // The search finds its way back from two days beyond its employee, on either side.
    EXPECT_TRUE(shows("<Esc><F4>1<F9><F7><F7><F6>", "Line 1"));
    // The start of an employee code is enough to search by: R finds RJP.
    EXPECT_TRUE(shows("<Esc><F4>R<F9><F8><F8><F5>", "Edited"));
    EXPECT_TRUE(shows("<Esc><F4>\n\n14<F9><F5>", "Line 4"));
    EXPECT_TRUE(shows("<F3>Y", "Edited"));
    EXPECT_TRUE(op->sees(6, 66, "       1.00"));
    EXPECT_TRUE(op->sees(in_record_mode));
}

TEST_F(Timesheet, TwoStationsCannotWorkOnOneEmployeeAtOnce) {
    store({{1}});
    auto first = start("1");
    const auto second = start("1", "002");
    first->type(add_day);
    // The lock is asked for as soon as the employee is entered. The refusal leaves the cursor on
    // that field, so that another employee can be taken instead.
    EXPECT_TRUE(second->type("<F1>2\n").sees(20, locked));
    EXPECT_TRUE(second->type("<Esc>").is_at(4, 16));
    EXPECT_TRUE(second->type("1\n").is_at(5, 16));
    // Finding a day needs no lock; changing it does.
    EXPECT_TRUE(second->type("<Esc>" + find_day + "<F2>").sees(20, locked));

    // The lock ends when the entry is escaped, when the change is completed, and when the station
    // hangs up. Each is shown by the other station getting in.
    first->type("<Esc>");
    EXPECT_TRUE(second->type("<Esc><F2>").is_at(5, 16));
    EXPECT_TRUE(first->type("<F1>2\n").sees(20, locked));
    second->type("<F9>");
    EXPECT_TRUE(first->type("<Esc>\n").is_at(5, 16));
    first.reset();  // hangs up
    EXPECT_TRUE(second->type("<F2>").is_at(5, 16));
}

TEST_F(Timesheet, ASiteWithoutAControlRecordIsAnError) {
    site.remove("JCCONTRL", "");
    const auto op = start("1");
    // Opening the files fails when JCCONTRL gives no first record. Enter then leads back to the
    // menu.
    EXPECT_TRUE(op->sees("Error 99"));
    op->leave("\n");
    EXPECT_EQ(op->chained_to(), "MENU");
}

TEST_F(Timesheet, NoKeysAndNoStoredBytesUpsetItOrABilledLine) {
    const std::string moves[] = {
        "\n",   "\n",   "<Up>",  "<Up>",   "<Down>", "<PgUp>",   "<PgDn>", "<F9>",       "<F9>",       "<F10>",
        "<F2>", "<F2>", "<F3>Y", "<F5>",   "<F6>",   "<F7>",     "<F8>",   "<F4>",       " ",          "D",
        "C",    "1",    "?",     "<Left>", find_day, "<F4><F9>", add_day,  line("More"), line("More"), "<Esc>\n"};
    // A fixed seed, used without a distribution, gives the same keys and damage on each run, so a
    // failure can be repeated.
    std::mt19937 random(5);
    std::vector<std::string> billed;
    for (int serial = 1; serial <= 60; ++serial) {
        std::string image = StoredLine{.serial = serial, .date = "24031" + std::to_string(serial % 5)}.image();
        // Every fifth line, from serial 1, gets 40 random bytes at random places, key and numbers
        // included.
        for (int damage = serial % 5 == 1 ? 40 : 0; damage > 0; --damage) {
            image[random() % image.size()] = static_cast<char>(random());
        }
        // Every seventh line is marked as billed after any damage. The replacement also alters the
        // image itself, so the site stores the same bytes as the list.
        if (serial % 7 == 0) billed.push_back(image.replace(28, 1, "D"));
        site.add("JCMASTER", image);
    }
    // All twenty runs work on the same site, so each starts from what the last one left. They take
    // turns with both date orders and with one to three pages.
    for (int run = 0; run < 20; ++run) {
        site.settings.day_first = run % 2 == 1;
        const auto op = start(std::to_string(1 + run % 3));
        for (int move = 0; move < 300; ++move) {
            for (const Key key : parse_keys(moves[random() % std::size(moves)])) {
                // <Esc> at the command line would leave the program and end the run early, so it
                // is held back there.
                if (key != keys::esc || !op->sees(at_command_line)) op->type(std::vector{key});
            }
            ASSERT_FALSE(op->has_ended() || op->sees("Operation")) << op->screen_text();
        }
    }
    // Lines that are not billed may have been changed or deleted by now; the billed ones must
    // still be there byte for byte.
    const std::vector<std::string> stored = charges();
    for (const std::string& image : billed) EXPECT_THAT(stored, Contains(image));
}

}  // namespace
}  // namespace jc::test
