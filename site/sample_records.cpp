#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "runtime/plain_file.h"
#include "site/sample_file.h"
#include "site/sample_site.h"

namespace jc {
namespace {

constexpr bool number = true;

// Everything is dated the first of the month, so that nothing lies in the future.
struct SampleDate {
    std::string year;
    std::string month;
    std::string yymmdd = year.substr(2) + month + "01";
};

using Charges = SampleFile<JobMasterRecord>;

void begin(const Charges& r, RecordType type, const SampleDate& date) {
    r.whole.blank();
    r.record_type.set(type);
    r.whole.at(19, 10).set(date.yymmdd + "0900");
    if (type != RecordType::retainer) r.charge_class.set(ChargeClass::ordinary);
    if (type <= RecordType::outside_purchase || type == RecordType::advance_billing) r.key_date.set(date.yymmdd);
    if (type <= RecordType::outside_purchase) r.trailer.post_state.set(PostState::entered);
    if (type == RecordType::misc_expense || type == RecordType::outside_purchase) {
        r.expense.period_year.set(date.year.substr(2));
        r.expense.period_month.set(date.month);
        r.trailer.group_code.set("9");
    }
}

// clang-format off

void add_time(Charges& r, const SampleDate& date) {
    const TimeChargeRecord& t = r.time;
    begin(r, RecordType::time_charge, date);
    t.rate_level.set("1");
    r.add({{r.client_job_category}, {r.serial_number, number}, {r.source_code}, {r.billing_status}, {r.charge_class},
           {t.employee_code}, {t.description}, {t.hours, number}, {t.amount, number}, {t.cost_amount, number},
           {t.report_category}, {t.gl_account}, {t.posted_flag}, {r.trailer.post_state}}, {
        {"01000001110", "1", "T", "B", "5", "001", "Headlines and /CM", "3.50", "210.00", "87.5", "100", "4100.00"},
        {"01000001120", "2", "T", "B", "5", "001", "Poster layouts",    "4.00", "240.00", "100",  "100", "4100.00", "Y", "1"},
        {"01000001120", "3", "T", "D", "5", "002", "First sketches",    "6.00", "270.00", "75",   "100", "4100.00", "Y", "1"},
        {"01000007110", "4", "T", "H", "5", "002", "/PR, spring issue", "1.50", "60.00",  "18.75", "100", "4100.00"},
        {"02000001120", "5", "Q", "B", "2", "",    "Catalogue design, as quoted", "", "2400.00", "", "004", "2200.00"},
    });
}

void add_expenses_and_purchases(Charges& r, const SampleDate& date) {
    const MiscExpenseRecord& e = r.expense;
    begin(r, RecordType::misc_expense, date);
    r.add({{r.client_job_category}, {r.serial_number, number}, {r.source_code}, {r.billing_status}, {e.description},
           {e.amount, number}, {e.report_category}, {e.gl_account}, {e.employee_code}, {e.vendor_code}}, {
        {"01000001210", "6", "M", "B", "Ferry to the island for /CM", "38.40", "200", "4200.00", "001"},
        {"01000001220", "7", "V", "D", "Proofs to the printer",       "17.00", "200", "4200.00", "", "SWIF"},
    });

    const OutsidePurchaseRecord& p = r.purchase;
    begin(r, RecordType::outside_purchase, date);
    p.report_category.set("300");
    p.gl_account.set("4300.00");
    p.markup_report_category.set("310");
    p.markup_gl_account.set("4310.00");
    r.add({{r.client_job_category}, {r.serial_number, number}, {r.source_code}, {r.billing_status}, {p.po_number},
           {p.vendor_code}, {p.vendor_short_code}, {p.description}, {p.net_amount, number}, {p.markup_amount, number},
           {p.invoice_number}}, {
        {"01000001310", "8", "P", "O", "00501", "INKW", "INK", "Inkwell Press",     "1200.00", "180.00"},
        {"01000001320", "9", "V", "B", "00502", "NORT", "NLS", "Northlight Studio", "650.00",  "65.00", "NL-2291"},
    });
}

void add_other_charges(Charges& r, const SampleDate& date) {
    const RetainerRecord& t = r.retainer;
    begin(r, RecordType::retainer, date);
    r.add({{r.client_job_category}, {r.serial_number, number}, {t.description}, {t.monthly_amount, number},
           {t.first_billing_year}, {t.first_billing_month}, {t.last_billing_year}, {t.last_billing_month},
           {t.billed_this_month}, {t.gl_account}},
          {{"02000002850", "10", "Monthly retainer", "750.00", date.year, date.month, date.year, "12", "N", "4500.00"}});

    const AdvanceBillingRecord& a = r.advance;
    begin(r, RecordType::advance_billing, date);
    r.add({{r.client_job_category}, {r.serial_number, number}, {r.billing_status}, {a.description},
           {a.advance_amount, number}, {a.billed_yet}, {a.applied_amount, number}, {a.gl_account}}, {
        {"01000003860", "11", "B", "Advance billing", "3000.00", "Y", "500.00", "2300.00"},
        {"CITY0001860", "12", "B", "Advance billing", "1000.00", "N", "",       "2300.00"},
    });

    const BillingHistoryRecord& h = r.history;
    begin(r, RecordType::billing_history, date);
    r.add({{r.client_job_category}, {r.serial_number, number}, {h.jtd_amount, number}, {h.jtd_hours, number},
           {h.jtd_cost, number}, {h.last_billing_year}, {h.last_billing_month}, {h.last_billing_day},
           {h.last_invoice_number}, {h.last_amount, number}, {h.last_hours, number}, {h.last_cost, number}},
          {{"01000001120", "13", "270.00", "6.00", "75.00", date.year.substr(2), date.month, "01", "01042", "270.00",
            "6.00", "75.00"}});

    begin(r, RecordType::estimate, date);
    r.add({{r.client_job_category}, {r.serial_number, number}, {r.billing_status}, {r.estimate.estimated_amount, number},
           {r.estimate.estimated_hours, number}},
          {{"01000001110", "14", "E", "1800.00", "30.00"}});
}

void add_settings(const std::string& directory, const SampleDate& date) {
    SampleFile<RateRecord> r;
    r.whole.at(41, 10).set(date.month + "01" + date.year.substr(2) + "0900");
    r.add({{r.rate_record_type}, {r.client_code}, {r.job_number}, {r.employee_code}, {r.billing_category},
           {r.rate_1, number}, {r.rate_2, number}, {r.rate_3, number}, {r.markup_percent, number}, {r.default_status}}, {
        {"1", "CITY", "",     "001", "",    "48.00", "72.00",  "96.00"},
        {"2", "0100", "0003", "RJP", "",    "140.00", "210.00", "280.00"},
        {"3", "CITY", "",     "",    "310", "", "", "", "5.00"},
        {"4", "0100", "0004", "",    "120", "75.00", "112.50", "150.00"},
        {"5", "CITY", "0001", "",    "130", "", "", "", "", "N"},
    });
    r.load(directory, "JCRATES");

    SampleFile<ModuleEstimateRecord> m;
    m.add({{m.client_code}, {m.job_number}, {m.billing_category}}, {{"0100", "0002", "120"}});
    m.load(directory, "KMBILEST");

    SampleFile<ApprovedJobRecord> a;
    a.add({{a.whole}}, {{"03000003001" + date.yymmdd}});
    a.load(directory, "JCOKJOBS");

    SampleFile<TaxRecord> t;
    t.add({{t.tax_id}, {t.tax_description}, {t.gl_account}, {t.tax_rate, number}}, {{"A", "Sales tax", "2400.00", "6.25"}});
    t.load(directory, "JCTAX");
    SampleFile<BillingCategoryRecord> b;
    b.add({{b.billing_category}, {b.category_name}, {b.report_category}, {b.gl_account}},
          {{"997", "Sales tax", "005", "2400.00"}});
    b.load(directory, "BILLCAT");

    replace_file(data_path_of(directory) + "LETTERHD.TXT", "Lantern & Quill\r\n12 Chandlers Row\r\nPort Ellery\r\n");
}

// clang-format on

}  // namespace

void add_sample_records(const std::string& directory, const DateTime& today) {
    const SampleDate date{zero_filled(today.year, 4), zero_filled(today.month, 2)};
    Charges charges;
    add_time(charges, date);
    add_expenses_and_purchases(charges, date);
    add_other_charges(charges, date);
    charges.load(directory, "JCMASTER");
    add_settings(directory, date);
}

}  // namespace jc
