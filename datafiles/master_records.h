// The files that describe the business which charges point to. The entry programs mostly only read them.
#pragma once

#include "datafiles/layout.h"

namespace jc {

// CLIENT
struct ClientRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 302;

    const Field client_code = at(1, 4);
    const Field client_name = at(5, 32);
};

enum class JobStatus : char {
    billable = 'B',
    closed = 'C',
    inactive = 'I',
    final_billing = 'F',
    speculative = 'S',
    held = 'H',
};

// How a job's time is priced.
enum class RateMethod : char {
    employee_1 = '1',
    employee_2 = '2',
    employee_3 = '3',
    category_1 = 'B',
    category_2 = 'C',
    category_3 = 'D',
    fixed = 'F',
    combination = 'X',  // employee rate plus category rate
};

// JOB
struct JobRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 292;

    const Field client_code = at(1, 4);
    const Field job_number = at(5, 4);
    const Field job_description = at(56, 50);
    const Field invoice_status_message = at(201, 1);
    const Field default_markup_percent = at(202, 6);
    const Field rate_method = at(208, 1);
    const Field fixed_rate = at(209, 6);
    const Field date_work_completed = at(221, 6);  // month, day, year
    const Field job_status = at(227, 1);
    const Field last_changed = at(228, 10);  // month, day, year, hour, minute
    const Field inactive_flag = at(239, 1);
    const Field retainer_billing = at(241, 1);
    const Field quote_activity = at(291, 1);
    const Field default_charge_status = at(292, 1);
};

// BILLCAT
struct BillingCategoryRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 136;

    const Field billing_category = at(1, 3);
    const Field category_name = at(4, 25);
    const Field report_category = at(32, 3);
    const Field cancel_report_category = at(35, 3);
    const Field gl_account = at(38, 7);
    const Field category_rate_1 = at(86, 6);  // time categories
    const Field category_rate_2 = at(92, 6);
    const Field category_rate_3 = at(98, 6);
    const Field category_markup_percent = at(86, 6);  // outside-purchase categories, in the same place
    const Field markup_report_category = at(92, 3);
    const Field markup_gl_account = at(95, 7);
};

// EMPLOYEE
struct EmployeeRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 88;

    const Field employee_code = at(1, 3);
    const Field employee_name = at(4, 25);
    const Field employee_rate_1 = at(39, 6);
    const Field cost_rate_1 = at(45, 6);
    const Field employee_rate_2 = at(51, 6);
    const Field cost_rate_2 = at(57, 6);
    const Field employee_rate_3 = at(63, 6);
    const Field cost_rate_3 = at(69, 6);
};

// WTCAT: the professional-reporting categories.
struct ReportCategoryRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 33;

    const Field report_category_code = at(1, 3);
    const Field report_category_name = at(4, 30);
};

// JCSHAND
struct ShorthandRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 27;

    const Field shorthand_code = at(1, 2);
    const Field translation = at(3, 25);

    // The code of the DelimiterRecord, first in the file, whose translation begins with the delimiter.
    static constexpr std::string_view delimiter_key = "\x01\x01";
};

// VNVENDOR
struct VendorRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 125;

    const Field vendor_code = at(1, 4);
    const Field vendor_name = at(5, 25);
    const Field vendor_short_code = at(115, 3);
};

// GLACCTNN: the general-ledger accounts.
struct GlAccountRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 45;

    const Field gl_account = at(1, 7);
    const Field gl_account_name = at(8, 30);
};

// KMBILEST: the estimating module's own estimates.
struct ModuleEstimateRecord : Layout {
    using Layout::Layout;
    static constexpr std::size_t length = 55;

    const Field client_code = at(1, 4);
    const Field billing_category = at(9, 3);
    const Field job_number = at(40, 4);
};

}  // namespace jc
