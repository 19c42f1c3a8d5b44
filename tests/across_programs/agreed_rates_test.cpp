/*
 * Runs RATEMAIN and TSJOB in turn on one site, to check that TSJOB prices the next time charge by
 * what was agreed last. TSJOB stays open throughout, so it has to notice agreements made while it
 * runs.
 */
#include <gtest/gtest.h>

#include "datafiles/charge_records.h"
#include "programs/ratemain/ratemain.h"
#include "programs/tsjob/tsjob.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

// Each step agrees something more particular in RATEMAIN, and then enters two hours in TSJOB.
TEST(AgreedRates, WhatIsKeptInRateMainPricesTheNextTimeCharge) {
    // Two hours at 41 make 82.00, and at 44 they make 88.00; the last step leaves the rate alone
    // and changes the billing status to H.
    const struct {
        std::string option;
        std::string agreement;
        std::string job;  // 1 is priced by employee, 4 by category
        std::string amount;
        std::string status;
    } steps[] = {
        {"1", "100\n2\n\n41<F9>", "1", "   82.00", "B"},       {"1", "100\n2\n1\n42<F9>", "1", "   84.00", "B"},
        {"2", "100\n110\n\n43<F9>", "4", "   86.00", "B"},     {"2", "100\n110\n4\n44<F9>", "4", "   88.00", "B"},
        {"2", "100\n110\n4\n\n\n\nh\n", "4", "   88.00", "H"},
    };
    TestSite site;
    Operator clerk(site, run_tsjob, {.station = "002"});
    clerk.type("<F1>");
    for (const auto& [option, agreement, job, amount, status] : steps) {
        SCOPED_TRACE(agreement);
        Operator(site, run_ratemain, {.option = option}).leave("<F1>" + agreement + "<Esc><Esc>");
        clerk.type("100\n" + job + "\n110\n\n2\n\n14\n\nHeadlines\n2<F9>");

        const auto charge = site.find<JobMasterRecord>("JCMASTER");
        EXPECT_EQ(charge.time.amount.text(), amount);
        EXPECT_EQ(charge.billing_status.text(), status);
        // Leaves the next step's charge as the sole one for the lookup above.
        site.remove("JCMASTER", "");
    }
}

}  // namespace
}  // namespace jc::test
