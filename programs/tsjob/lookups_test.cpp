/*
 * Runs the whole program by keystrokes on a test site and checks what appears beside the fields,
 * in the description window and in the code lists. Each test builds its own site and operator, so
 * nothing carries over between them. Some tests end by reading the stored record, because what is
 * shown and what is stored may differ on purpose.
 */
#include "programs/tsjob/tsjob.h"
#include "tests/support/charge_fixtures.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

// A bare Enter keeps what a field offers. After employee 2, the first one passes the month, 14 is
// the day and the next passes the year, which leaves the cursor on the description.
constexpr const char* to_description = "<F1>100\n1\n110\n\n2\n\n14\n\n";

TEST(Lookups, AFoundChargeIsShownWithEveryNameAndNoneOfTheLastOnes) {
    const TestSite site;
    add_charge(site, {"02000002110", "T", "H"});
    add_charge(site, {"CITY0001110", "Q"});
    Operator op(site, run_tsjob);
    op.type("<F4><F9>");
    const std::vector<std::string> expected{
        "                                                                       03-01-24",
        "  Client code            0200     Juniper & Vale Garden Cen               09:00",
        "  Job number             0002     Monthly advice column",
        "  Billing category       110      Copywriting",
        "  Source                 T        Time Sheets",
        "                                  Retainer billing  Charge by employee  rate 1",
        "  Employee code          002      Tomas Lindqvist",
        "  Date                   03-01-24",
        "  Description            Headlines",
        "  Number of hours          1.00",
        "",
        "  Billing rate           1",
        "  Billing status         H        Hold",
        "    Reason for cancel",
        "  Profit reporting cat.  100      Creative time",
        "  Amount                    45.00",
        "",
        "  Serial number              7",
    };
    // Whole rows from 3 to 20 are compared, so a text left over from elsewhere fails as surely as
    // a missing one.
    int row = 3;
    for (const std::string& line : expected) EXPECT_EQ(trim_right(op.row(row++)), line);

    op.type("<F5>");
    EXPECT_TRUE(op.sees(7, 35, "Quote billing"));
    // The quote shows no employee, so the name from the charge before it must be gone as well.
    EXPECT_EQ(trim_right(op.row(9)), "  Employee code");
}

TEST(Lookups, AJobSetForFinalBillingWarnsOnceOnEntryAndNeverStopsASearch) {
    const TestSite site;
    Operator op(site, run_tsjob);
    op.type_ahead("<F1>300\n3\n110\n");
    EXPECT_TRUE(op.sees(21, "***WARNING: Job has been set for final billing. Press any key"));
    EXPECT_EQ(op.beeps(), 1);
    // The x only dismisses the warning; entry then goes on with category 110.
    op.type("x110\n\n2\n\n14\n\n/lu\n1\n");
    EXPECT_TRUE(op.is_at(14, 26)) << "closing the description window paints the job again";
    op.type("<F9><Esc><F4><F9>");
    EXPECT_TRUE(op.sees(24, "<F2>=Chg"));
    EXPECT_FALSE(op.sees("WARNING"));
}

TEST(Lookups, ShorthandIsExpandedInAWindowUntilTheHoursAreInAndStoredAsTyped) {
    const TestSite site;
    Operator op(site, run_tsjob);
    op.type(to_description).type("/cm, /PR and a /tc\n");
    EXPECT_TRUE(op.sees(13, 26, "╔═"));
    EXPECT_TRUE(op.sees(14, 26, "║ meeting with client, proofreading and changes and ║"));
    EXPECT_TRUE(op.sees(15, 26, "║ a telephone conference  "));
    EXPECT_TRUE(op.sees(20, 77, "═╝"));
    // A bare Enter at the hours does not close the window. Typing 2 does, and gives 2 x 45.00 =
    // 90.00.
    EXPECT_TRUE(op.type("\n").sees(13, 26, "╔═"));
    op.type("2\n");
    EXPECT_FALSE(op.sees("║"));
    EXPECT_TRUE(op.sees(12, 26, "  2.00"));
    EXPECT_TRUE(op.sees(18, 26, "   90.00"));
    op.type("<F9>");
    EXPECT_EQ(trim(site.find<JobMasterRecord>("JCMASTER").time.description), "/cm, /PR and a /tc");
}

TEST(Lookups, EachCodeListHoldsOnlyWhatItsFieldCanTake) {
    const TestSite site;
    Operator op(site, run_tsjob);
    op.type("<F1><F4><Down>\n<F4>");
    EXPECT_TRUE(op.sees("0002  Monthly advice column"));
    EXPECT_FALSE(op.sees("Terminal signage"));
    op.type("\n<F4>");
    EXPECT_TRUE(op.sees("130  Account service"));
    EXPECT_FALSE(op.sees("Travel"));
    op.type("\n\n<F4>r\n\n14\n\nLong <F4>l\n1\n\nc\n<F4>d\n<F4><Esc><F9>");

    const auto charge = site.find<JobMasterRecord>("JCMASTER", "02000001110");
    // Typing r in the employee list lands on RJP, and l in the shorthand list puts /LU behind the
    // text already typed.
    EXPECT_EQ(charge.time.employee_code.text(), "RJP");
    EXPECT_EQ(trim(charge.time.description), "Long /LU");
    EXPECT_EQ(charge.time.cancel_reason.text(), "DU");
}

}  // namespace
}  // namespace jc::test
