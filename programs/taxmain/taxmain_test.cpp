/*
 * Types into the tax table as an operator would, then compares the screen, the cursor's place and
 * the records stored in JCTAX and BILLCAT. Expected records are spelled out in full, so a shift of
 * one column fails a test. Several tests run the program twice on one site, to see how a later run
 * or another station treats what is already stored.
 */
#include "programs/taxmain/taxmain.h"

#include <gmock/gmock.h>

#include "datafiles/master_records.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view gap_message = "Fill the rows from A down without a gap.  Press <Esc>.";

// A JCTAX record of 57 characters: letter 1, description 25, account 7, rate 6, subject letters
// 18. The rate is not padded here, so callers pass all six characters.
std::string tax(char letter, std::string_view description, std::string_view rate, std::string_view subject = "") {
    return letter + padded(description, 25) + "2400.00" + std::string(rate) + padded(subject, 18);
}

class TaxMain : public testing::Test {
protected:
    std::string category(std::string_view code) const {
        return site.find<BillingCategoryRecord>("BILLCAT", code).whole.text();
    }

    TestSite site;
};

TEST_F(TaxMain, StoresTaxesAndTheirCategoriesOnTheFirstAndALaterSave) {
    Operator op(site, run_taxmain);
    op.type("State\n2400\n");
    EXPECT_TRUE(op.sees(23, "2400.00= Sales tax payable"));
    // The subject letter is typed small and stored as a capital.
    op.leave("6\nCity\n<F4>24\n1.125\na<F9>");
    EXPECT_THAT(site.records("JCTAX"), ElementsAre(tax('A', "State", "  6.00"), tax('B', "City", " 1.125", "A")));
    EXPECT_EQ(category("997"), padded("997" + padded("State", 28) + "005   2400.00", 136));
    EXPECT_EQ(category("996"), padded("996" + padded("City", 28) + "005   2400.00", 136));
    EXPECT_EQ(op.chained_to(), "MENU");

    // Positions 29 to 37 now hold abc, 100 and 520. The next save must put 005 back into the
    // middle three, the report category, and leave the other six alone.
    site.edit<BillingCategoryRecord>("BILLCAT", "996",
                                     [](const auto& other) { other.whole.at(29, 9).set("abc100520"); });
    // The blank typed in the last field clears the subject letter A.
    Operator(site, run_taxmain).leave("<Down>Town\n\n2.5\n <F9>");
    EXPECT_THAT(site.records("JCTAX"), ElementsAre(tax('A', "State", "  6.00"), tax('B', "Town", "   2.5")));
    EXPECT_EQ(category("996"), padded("996" + padded("Town", 25) + "abc0055202400.00", 136));
}

TEST_F(TaxMain, AFullTableKeepsAsManySubjectLettersAsEachRowHasRoomFor) {
    // Four subject letters are more than the first rows have room for: A shows none and C two, and
    // the save cuts them to that.
    for (char letter = 'A'; letter < 'R'; ++letter) site.add("JCTAX", tax(letter, "Levy", "  1.00", "RRRR"));
    Operator op(site, run_taxmain);
    for (char letter = 'A'; letter < 'R'; ++letter) op.type("<Down>");
    op.leave("Last\n2400\n2\nabcdefghijklmnopq\n");

    const auto taxes = site.records("JCTAX");
    ASSERT_EQ(taxes.size(), 18U);
    EXPECT_EQ(taxes[0], tax('A', "Levy", "  1.00"));
    EXPECT_EQ(taxes[2], tax('C', "Levy", "  1.00", "RR"));
    EXPECT_EQ(taxes[17], tax('R', "Last", "  2.00", "ABCDEFGHIJKLMNOPQ"));
    // The codes count down from 997, so R, seventeen rows after A, gets 980.
    EXPECT_TRUE(category("980").starts_with("980Last "));
}

TEST_F(TaxMain, ATaxNeedsARateAndWithTheLedgerAnAccountOnFile) {
    Operator op(site, run_taxmain);
    // <F9> does not get past a missing account, then one not on file, then a missing rate; the
    // cursor shows which field holds it up.
    EXPECT_TRUE(op.type("State<F9>").is_at(5, 31));
    EXPECT_TRUE(op.type("2401<F9>").is_at(5, 31));
    EXPECT_TRUE(op.sees(23, "2401.00= *** Not in file ***"));
    EXPECT_TRUE(op.type("2400<F9>").is_at(5, 40));
    op.leave("6\n<Esc>");
    EXPECT_THAT(site.records("JCTAX"), IsEmpty());

    site.settings.gl_installed = false;
    Operator without_ledger(site, run_taxmain);
    EXPECT_TRUE(without_ledger.type("State<F9>").is_at(5, 40));
    without_ledger.leave("6\nCity\n7\n1<F9>");
    // A's account is seven blanks, within the 32 characters after the letter. B's typed 7 is
    // filled out to 0007.00.
    EXPECT_THAT(site.records("JCTAX"), ElementsAre(padded("A" + padded("State", 32) + "  6.00", 57),
                                                   padded("B" + padded("City", 25) + "0007.00  1.00", 57)));
}

TEST_F(TaxMain, EachWrongSubjectLetterGetsItsMessage) {
    Operator op(site, run_taxmain);
    // Row C has no description, so its account and rate may be passed over with Enter.
    op.type("<Down><Down>\n\n\nsc\n");
    EXPECT_TRUE(op.sees(23, "You Must use one the letters ABCDEFGHIJKLMNOPQR Press Esc."));
    op.type("<Esc>");
    EXPECT_EQ(trim(op.row(23)), "You can not use C in this row. Press Esc");
    op.type("<Esc>");
    EXPECT_EQ(op.beeps(), 0);
    EXPECT_TRUE(op.sees(23, "You can not use C")) << "it stays while the letters are put right";
    EXPECT_TRUE(op.sees(7, 51, "SC"));
    EXPECT_TRUE(op.is_at(7, 51));
    // R is accepted although row R is blank, and the cursor moves on to row D.
    EXPECT_TRUE(op.type("ar\n").is_at(8, 4));
}

TEST_F(TaxMain, StoredTaxesKeepTheirRowsAndOutliveAGapAbove) {
    // 1 and S are not letters of the table. Their records get no row, and must still be on file
    // after a save.
    const std::vector<std::string> stored{tax('1', "Stray", "  9.00"), tax('A', "State", "  6.00"),
                                          tax('B', "City", "  1.00"), tax('D', "Harbour", "     2", "AB"),
                                          tax('S', "Stray", "  9.00")};
    for (const std::string& record : stored) site.add("JCTAX", record);
    Operator op(site, run_taxmain);
    EXPECT_TRUE(op.sees(7, 1, "C." + blanks(30)));
    EXPECT_TRUE(op.sees(8, 1, "D. Harbour                    2400.00       2%    AB"));
    EXPECT_FALSE(op.sees("Stray"));
    // Blanking row B ends the save after A. D lies below the gap but has not been changed, so
    // there is no complaint, and the stored B and D stay as they were.
    op.leave("<Down> \n \n <F9>");
    EXPECT_EQ(site.records("JCTAX"), stored);

    Operator again(site, run_taxmain);
    // A new rate in D counts as typed below the blank row C, so this time the save is refused
    // until C is filled.
    again.type("<Down><Down><Down>\n\n3<F9>");
    EXPECT_TRUE(again.sees(23, gap_message));
    again.leave("<Esc>County\n2400\n4<F9>");
    EXPECT_THAT(site.records("JCTAX"),
                testing::IsSupersetOf({tax('C', "County", "  4.00"), tax('D', "Harbour", "  3.00", "AB")}));
}

TEST_F(TaxMain, WhatIsTypedBelowAGapIsRefusedUntilItIsCleared) {
    const auto categories = site.records("BILLCAT");
    Operator op(site, run_taxmain);
    // <Down> skips row B, which leaves the gap.
    op.type("State\n2400\n6\n<Down>County\n2400\n2<F9>");
    EXPECT_TRUE(op.sees(23, gap_message));
    EXPECT_THAT(site.records("JCTAX"), IsEmpty());
    EXPECT_EQ(site.records("BILLCAT"), categories);
    op.type("<Esc>");
    // The cursor is put on the description of B, the row to fill, while County stays on the
    // screen.
    EXPECT_TRUE(op.is_at(6, 4));
    EXPECT_TRUE(op.sees(7, 4, "County"));
    op.leave("<Down> \n \n <F9>");
    EXPECT_THAT(site.records("JCTAX"), ElementsAre(tax('A', "State", "  6.00")));
}

TEST_F(TaxMain, ASaveOverATableChangedElsewhereIsRefusedAndShowsTheirs) {
    site.add("JCTAX", tax('A', "Tax A", "  6.00"));
    site.add("JCTAX", tax('B', "Tax B", " 1.125", "A"));
    Operator first(site, run_taxmain);
    // Opened before the first station saves, so it holds the table as it was.
    Operator second(site, run_taxmain, {.station = "002"});
    first.leave("Alpha<F9>");
    const auto theirs = site.records("JCTAX");
    const std::string their_category = category("997");
    EXPECT_TRUE(their_category.starts_with("997Alpha "));

    second.type("<Down>Beta<F9>");
    EXPECT_TRUE(second.sees("Another station changed this record, so nothing was written."));
    EXPECT_EQ(site.records("JCTAX"), theirs);
    EXPECT_EQ(category("997"), their_category);
    second.type("\n");
    EXPECT_TRUE(second.sees(5, 4, "Alpha "));
    EXPECT_TRUE(second.sees(6, 4, "Tax B "));
    // The reload dropped the Beta typed earlier, so it is typed again, now over the first
    // station's table.
    second.leave("<Down>Beta<F9>");
    EXPECT_THAT(site.records("JCTAX"), ElementsAre(tax('A', "Alpha", "  6.00"), tax('B', "Beta", " 1.125", "A")));
    EXPECT_TRUE(category("996").starts_with("996Beta "));
    // The second save writes row A too, but with the Alpha just read, so this category comes out
    // the same.
    EXPECT_EQ(category("997"), their_category);
}

}  // namespace
}  // namespace jc::test
