/*
 * Checks the serial counter in two ways: what each rule takes and leaves for a given counter, and
 * whether two stations drawing at once ever get the same number.
 */
#include "charges/saving.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "tests/support/charge_fixtures.h"

namespace jc::test {
namespace {

TEST(SerialNumber, IsTheCounterBeforeItMovesOn) {
    using enum SerialRule;
    struct Case {
        SerialRule rule;
        const char* counter;
        const char* taken;
        const char* left;
    };
    // The blank counter gives "    1" even as stored, because a restart rewrites the field first.
    // 99959 and 99960 lie on either side of the point where a day's 40 lines no longer fit.
    const Case cases[] = {
        {as_number, "00041", "   41", "   42"},      {as_stored, "00041", "00041", "   42"},
        {as_number, "99999", "99999", "    1"},      {as_number, "     ", "    1", "    2"},
        {as_stored, "     ", "    1", "    2"},      {room_for_a_day, "99959", "99959", "99960"},
        {room_for_a_day, "99960", "    1", "    2"},
    };
    const TestSite site;
    OpenFiles station(site);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // The counter is changed behind the open station, so the call must read the record again
        // and not trust its buffer.
        site.edit<ProductionControlRecord>("JCCONTRL", "", [&](auto& control) { control.next_serial.set(c.counter); });
        EXPECT_EQ(charge_next_serial(station.files, c.rule), c.taken);
        EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), c.left);
    }
}

TEST(SerialNumber, IsNeverGivenToTwoStations) {
    const TestSite site;
    // Multisets keep a number that was given twice, so a repeat makes the set below smaller than
    // 50; a plain set would hide it by drawing once more.
    std::multiset<std::string> mine;
    std::multiset<std::string> theirs;
    const auto take_some = [&site](std::multiset<std::string>& taken) {
        OpenFiles station(site);
        while (taken.size() < 25) taken.insert(charge_next_serial(station.files, SerialRule::as_number));
    };
    std::thread other([&] { take_some(theirs); });
    take_some(mine);
    // The other thread writes to `theirs` until it ends, so nothing may read it before this.
    other.join();
    mine.merge(theirs);
    EXPECT_EQ(std::set(mine.begin(), mine.end()).size(), 50U);
    EXPECT_EQ(site.find<ProductionControlRecord>("JCCONTRL").next_serial.text(), "  151");
}

}  // namespace
}  // namespace jc::test
