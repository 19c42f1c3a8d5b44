// What the timesheet's tests share: a site, stored lines to put in it, and the keys that start, add and find a day.
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "datafiles/charge_records.h"
#include "programs/tsdaily/tsdaily.h"
#include "tests/support/operator.h"

namespace jc::test {

// A stored hour of employee 002 on 14 March, unless a test says otherwise.
struct StoredLine {
    int serial;
    std::string status = "B";
    std::string employee = "002";
    std::string date = "240314";
    std::string charged_to = "01000001110";
    std::string type = "1";
    std::string source = "T";

    std::string image() const {
        const Record<JobMasterRecord> record(charged_to + type + blanks(5) + source + "2403010900" + status + "5" +
                                             date + employee + padded("Line " + std::to_string(serial), 50) +
                                             "  1.00100     12.50   45.00  14100.00");
        record.serial_number.set_right(std::to_string(serial));
        record.trailer.post_state.set(PostState::entered);
        return record.whole.text();
    }
};

class Timesheet : public testing::Test {
protected:
    // Screen columns of the grid, whose first line is on row 10.
    enum GridColumn { client = 3, job = 9, category = 15, text = 20, hours = 47, rate = 55, status = 57, amount = 68 };

    static inline const std::string add_day = "<F1>2\n\n14\n\n";
    static inline const std::string find_day = "<F4>2\n3\n14\n24\n";
    // From the command line of a day shown to its first line.
    static inline const std::string change_day = "<F2>\n\n\n";

    // A whole line, up to the next line's client.
    static std::string line(const std::string& description, const std::string& time = "1") {
        return "100\n1\n110\n" + description + "\n" + time + "\n\nB\n\n\n";
    }
    static std::string times(int count, const std::string& keys) {
        return count == 0 ? "" : keys + times(count - 1, keys);
    }

    std::unique_ptr<Operator> start(const std::string& pages, const std::string& station = "001") const {
        auto op = std::make_unique<Operator>(site, run_tsdaily, Start{.station = station});
        op->patience = 10'000;  // the days here are a few lines: a search that goes on longer never ends
        op->type(pages + "\n");
        return op;
    }

    void store(std::initializer_list<StoredLine> lines) const {
        for (const StoredLine& stored : lines) site.add("JCMASTER", stored.image());
    }
    void store_lines(int count) const {
        for (int serial = 1; serial <= count; ++serial) store({{serial}});
    }
    // Changes a stored line as another program would.
    void edit(const StoredLine& stored, const std::function<void(const JobMasterRecord&)>& change) const {
        site.edit("JCMASTER", stored.image().substr(0, 17), change);
    }

    std::vector<std::string> charges() const { return site.records("JCMASTER"); }
    // In the order added, from 0.
    Record<JobMasterRecord> charge(std::size_t index) const { return Record<JobMasterRecord>(charges().at(index)); }

    TestSite site;
};

}  // namespace jc::test
