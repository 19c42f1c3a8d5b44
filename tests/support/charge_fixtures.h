// For the tests of charges: stored time charges to start from, and a station's files without a program around them.
#pragma once

#include <string>

#include "datafiles/data_files.h"
#include "site/menu.h"
#include "tests/support/test_site.h"

namespace jc::test {

// One hour of employee 002 on the first of the month, unless a test says otherwise.
struct StoredCharge {
    std::string key = "01000001110";  // client, job and category
    std::string source = "T";
    std::string status = "B";
    std::string amount = "45.00";
    std::string description = "Headlines";
    std::string billed_amount;  // of a billed quote
    bool posted = false;
    RecordType type = RecordType::time_charge;
    ChargeClass charge_class = source == "Q" ? ChargeClass::quote_billing : ChargeClass::ordinary;
};

// Returns the record as stored.
inline std::string add_charge(const TestSite& site, const StoredCharge& charge) {
    const Record<JobMasterRecord> record(charge.key + "     7" + charge.source + "2403010900" + charge.status);
    record.record_type.set(charge.type);
    record.charge_class.set(charge.charge_class);
    record.key_date.set("240301");
    record.time.description.set(charge.description);
    record.time.amount.set_right(charge.amount);
    record.time.rate_level.set("1");
    record.time.report_category.set(record.is_quote() ? "004" : "100");
    record.time.posted_flag.set(charge.posted ? "Y" : "");
    record.trailer.post_state.set(charge.posted ? PostState::posted : PostState::entered);
    if (!record.is_quote()) {
        record.time.employee_code.set("002");
        record.time.hours.set_right("1.00");
    }
    if (!charge.billed_amount.empty()) record.billed_quote.time_quote_billed_amount.set_right(charge.billed_amount);
    site.add("JCMASTER", record.whole);
    return record.whole.text();
}

struct OpenFiles {
    explicit OpenFiles(const TestSite& site) : common(shared_common_for(site.settings, {site.data_path(), "001"})) {
        files.init();
        DataFiles::apply(KeyedFileOp::open, {files.jcmaster_io, files.jccontrl_io, files.jcrates_io, files.job_io,
                                             files.billcat_io, files.employee_io});
    }

    SharedCommon common;
    DataFiles files{common};
};

}  // namespace jc::test
