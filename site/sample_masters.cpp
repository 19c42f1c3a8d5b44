#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "site/sample_file.h"
#include "site/sample_site.h"

namespace jc {
namespace {

constexpr bool number = true;

// clang-format off

void add_clients_and_jobs(const std::string& directory) {
    SampleFile<ClientRecord> c;
    c.add({{c.client_code}, {c.client_name}}, {
        {"0100", "Harbor Light Ferries"},
        {"0200", "Juniper & Vale Garden Centres Co"},
        {"0300", "Copperleaf Coffee"},
        {"CITY", "City Arts Council"},
    });
    c.load(directory, "CLIENT");

    SampleFile<JobRecord> j;
    j.invoice_status_message.set("N");
    j.add({{j.client_code}, {j.job_number}, {j.job_description}, {j.rate_method}, {j.job_status}, {j.retainer_billing},
           {j.fixed_rate, number}, {j.default_markup_percent, number}, {j.default_charge_status}, {j.quote_activity},
           {j.inactive_flag}}, {
        {"0100", "0001", "Summer timetable campaign",   "1", "B", "N"},
        {"0100", "0002", "Terminal signage",            "2", "B", "N"},
        {"0100", "0003", "Annual report",               "3", "B", "N"},
        {"0100", "0004", "Season ticket mailer",        "B", "B", "N"},
        {"0100", "0005", "Radio spots",                 "C", "B", "N"},
        {"0100", "0006", "Fleet livery",                "D", "B", "N"},
        {"0100", "0007", "Crew newsletter",             "F", "B", "N", "40.00"},
        {"0100", "0008", "Island festival",             "X", "B", "N", "", "20.00"},
        {"0200", "0001", "Spring catalogue (on quote)", "1", "B", "N", "", "", "", "Y"},
        {"0200", "0002", "Monthly advice column",       "1", "B", "Y"},
        {"0200", "0003", "Charity plant sale",          "1", "B", "N", "", "", "N"},
        {"0300", "0001", "Last year's cups",            "1", "C", "N"},
        {"0300", "0002", "Loyalty card",                "1", "I", "N"},
        {"0300", "0003", "Roastery opening",            "1", "F", "N"},
        {"0300", "0004", "Pitch for the tea range",     "1", "S", "N"},
        {"0300", "0005", "Menu boards",                 "1", "H", "N"},
        {"0300", "0006", "Van lettering",               "1", "B", "N", "", "", "", "", "I"},
        {"CITY", "0001", "Winter programme",            "1", "B", "N"},
    });
    j.load(directory, "JOB");
}

void add_categories(const std::string& directory) {
    SampleFile<BillingCategoryRecord> b;
    b.add({{b.billing_category}, {b.category_name}, {b.report_category}, {b.gl_account},
           {b.category_rate_1, number}, {b.category_rate_2, number}, {b.category_rate_3, number}}, {
        {"110", "Copywriting",      "100", "4100.00", "70.00", "105.00", "140.00"},
        {"120", "Design",           "100", "4100.00", "80.00", "120.00", "160.00"},
        {"130", "Account service",  "110", "4100.00", "50.00", "75.00", "100.00"},
        {"210", "Travel",           "200", "4200.00"},
        {"220", "Courier and post", "200", "4200.00"},
        {"850", "Monthly retainer", "001", "4500.00"},
        {"860", "Advance billing",  "003", "2300.00"},
    });
    b.add({{b.billing_category}, {b.category_name}, {b.report_category}, {b.cancel_report_category}, {b.gl_account},
           {b.category_markup_percent, number}, {b.markup_report_category}, {b.markup_gl_account}}, {
        {"310", "Printing",    "300", "520", "4300.00", "15.00", "310", "4310.00"},
        {"320", "Photography", "300", "520", "4300.00", "10.00", "310", "4310.00"},
    });
    b.load(directory, "BILLCAT");

    SampleFile<ReportCategoryRecord> w;
    w.add({{w.report_category_code}, {w.report_category_name}}, {
        {"001", "Retainers"}, {"003", "Advances"}, {"004", "Quote billing"}, {"005", "Taxes"},
        {"100", "Creative time"}, {"110", "Account time"}, {"200", "Expenses"}, {"300", "Purchases, net"},
        {"310", "Purchases, markup"}, {"500", "Cancelled time"}, {"510", "Cancelled expenses"},
        {"520", "Cancelled purchases"}, {"530", "Quote overbilling"},
    });
    w.load(directory, "WTCAT");

    SampleFile<GlAccountRecord> g;
    g.add({{g.gl_account}, {g.gl_account_name}}, {
        {"1200.00", "Accounts receivable"}, {"2200.00", "Client prepayments"}, {"2300.00", "Client advances"},
        {"2400.00", "Sales tax payable"}, {"4100.00", "Time income"}, {"4200.00", "Expense income"},
        {"4300.00", "Purchase income"}, {"4310.00", "Markup income"}, {"4500.00", "Retainer income"},
        {"4900.00", "Miscellaneous income"}, {"6100.00", "Expenses written off"}, {"6200.00", "Purchases written off"},
    });
    g.load(directory, "GLACCTNN");
}

void add_people(const std::string& directory) {
    SampleFile<EmployeeRecord> e;
    e.add({{e.employee_code}, {e.employee_name}, {e.employee_rate_1, number}, {e.cost_rate_1, number},
           {e.employee_rate_2, number}, {e.cost_rate_2, number}, {e.employee_rate_3, number}, {e.cost_rate_3, number}}, {
        {"001", "Maya Okafor",     "60.00",  "25.00", "90.00",  "37.50", "120.00", "50.00"},
        {"002", "Tomas Lindqvist", "45.00",  "12.50", "67.50",  "18.75", "90.00",  "25.00"},
        {"RJP", "Ruth Parry",      "150.00", "70.00", "225.00", "70.00", "300.00", "70.00"},
    });
    e.load(directory, "EMPLOYEE");

    SampleFile<VendorRecord> v;
    v.add({{v.vendor_code}, {v.vendor_name}, {v.vendor_short_code}}, {
        {"INKW", "Inkwell Press", "INK"}, {"NORT", "Northlight Studio", "NLS"}, {"SWIF", "Swift Couriers", ""},
    });
    v.load(directory, "VNVENDOR");
}

void add_shorthand(const std::string& directory) {
    SampleFile<ShorthandRecord> s;
    s.add({{s.shorthand_code}, {s.translation}}, {
        {ShorthandRecord::delimiter_key, "/"},
        {"CM", "meeting with client"}, {"DU", "duplicate entry"}, {"LU", "lunch with client"},
        {"PR", "proofreading and changes"}, {"TC", "telephone conference"},
    });
    s.load(directory, "JCSHAND");
}

void add_control_record(const std::string& directory, const DateTime& today) {
    SampleFile<ProductionControlRecord> c;
    const std::pair<Field, std::string> values[] = {
        {c.control_status, "A"}, {c.retainer_category, "850"}, {c.advance_category, "860"},
        {c.time_category_from, "100"}, {c.time_category_to, "199"},
        {c.service_category_from, "000"}, {c.service_category_to, "000"},
        {c.expense_category_from, "200"}, {c.expense_category_to, "299"},
        {c.purchase_category_from, "300"}, {c.purchase_category_to, "399"},
        {c.hours_phrase, "hours of professional time"}, {c.due_phrase, "Payment is due within 30 days."},
        {c.discount_phrase, "Deduct $$####.## if paid within 10 days."}, {c.invoice_title, "INVOICE"},
        {c.markup_phrase, "Agency commission"}, {c.months_to_keep, "04"}, {c.next_serial, "  101"},
        {c.billing_month, zero_filled(today.month, 2)}, {c.billing_year, zero_filled(today.year, 4)},
        {c.gl_charges_billed, "1200.00"}, {c.gl_quotes_billed, "2200.00"}, {c.gl_quote_overbilling, "4900.00"},
        {c.gl_cancelled_expenses, "6100.00"}, {c.gl_cancelled_purchases, "6200.00"},
        {c.report_category_cancelled_expenses, "510"}, {c.report_category_cancelled_purchases, "520"},
        {c.report_category_quote_overbilling, "530"},
    };
    for (const auto& [field, value] : values) field.set(value);
    c.add({}, {{}});
    c.load(directory, "JCCONTRL");
}

// clang-format on

}  // namespace

void add_sample_masters(const std::string& directory, const DateTime& today) {
    add_clients_and_jobs(directory);
    add_categories(directory);
    add_people(directory);
    add_shorthand(directory);
    add_control_record(directory, today);
}

}  // namespace jc
