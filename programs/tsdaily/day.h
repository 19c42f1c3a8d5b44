// A day and its lines. To the operator a record is one employee's day; in JCMASTER each line is a time charge.
#pragma once

#include <string>
#include <string_view>

#include "datafiles/charge_records.h"
#include "runtime/file_call_block.h"

namespace jc::tsdaily {

// The key of JCMASTER that keeps an employee's day together.
constexpr int by_employee_and_date = 1;

struct DayKey {
    DayKey() = default;
    explicit DayKey(const TimeChargeRecord& time);

    void store_in(const TimeChargeRecord& time) const;
    bool operator==(const DayKey&) const = default;

    std::string employee;
    std::string year;
    std::string month;
    std::string day;
};

// The ten columns of a line, run together.
struct GridLine : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 82;

    const Field client_code = at(1, 4);
    const Field job_number = at(5, 4);
    const Field billing_category = at(9, 3);
    const Field full_description = at(12, 50);  // the grid has room for half of it
    const Field hours = at(62, 6);
    const Field rate_level = at(68, 1);
    const Field billing_status = at(69, 1);
    const Field cancel_reason = at(70, 2);
    const Field report_category = at(72, 3);
    const Field amount = at(75, 8);

    const Field client_job_category = at(1, 11);

    bool is_empty() const { return client_code.is_blank(); }
    // What the amount depends on, besides the employee.
    std::string pricing_inputs() const { return client_job_category.text() + hours.text() + rate_level.text(); }
};

constexpr std::string_view every_status = "BHCNA";

struct DayLine {
    DayLine() = default;
    DayLine(const JobMasterRecord& stored, RecordPosition position);

    Record<GridLine> columns() const { return Record<GridLine>(packed_line); }
    bool is_loaded() const { return !loaded_image.empty(); }
    Record<JobMasterRecord> loaded() const { return Record<JobMasterRecord>(loaded_image); }
    // By the stored record: a "D" typed into the grid bills nothing.
    bool is_billed() const { return is_loaded() && loaded().is_billed(); }

    // Stores the columns, the cost and the account; the rest of `charge` stays as it is.
    void store_in(const JobMasterRecord& charge) const;

    std::string packed_line;   // a GridLine; stale while its page is being edited
    std::string loaded_image;  // the record it was read from; empty for a new line
    RecordPosition loaded_position = 0;
    std::string line_cost;
    std::string line_gl_account;

    // What the amount was last computed from, or what the stored line came with: while these stand, so does the
    // amount, typed over or priced at older rates.
    std::string starting_values;
    // The client, job and category for which a billing status was last proposed.
    std::string status_proposed_for;
    std::string_view allowed_statuses = every_status;
};

}  // namespace jc::tsdaily
