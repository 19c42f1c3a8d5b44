#include "programs/tsjob/tsjob.h"

#include <gmock/gmock.h>

#include "datafiles/charge_records.h"
#include "datafiles/setup_records.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using testing::ElementsAre;

TEST(TsJob, StoresAnOrdinaryChargeToTheByteAndLogsIt) {
    TestSite site;
    Operator op(site, run_tsjob);
    op.type("<F1>100\n1\n110\n\n2\n");
    EXPECT_TRUE(op.sees(4, 35, "Harbor Light Ferries"));
    EXPECT_TRUE(op.sees(8, 35, "Normal billing    Charge by employee  rate 1"));
    op.type("\n14\n\nHeadlines\n7.5\n");
    EXPECT_TRUE(op.sees(18, 26, "  337.50"));
    op.leave("<F9><Esc><Esc>");

    const std::string stored = "010000011101  101T2403151030B5240314002" + padded("Headlines", 50) +
                               "  7.50100     93.75  337.50  14100.00" + blanks(48) + "0" + blanks(10);
    EXPECT_THAT(site.records("JCMASTER"), ElementsAre(stored));
    EXPECT_THAT(site.records("JCLOG001"), ElementsAre("A" + stored + " "));
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "  102");
    EXPECT_EQ(op.chained_to(), "MENU");
    EXPECT_EQ(op.common_handed_on().screen_title, "Job Cost and Billing");
}

}  // namespace
}  // namespace jc::test
