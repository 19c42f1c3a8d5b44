// docs/formats.md gives administrators the fields of each master file they load; here it is held to the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "datafiles/master_records.h"
#include "runtime/text.h"

namespace jc::test {
namespace {

// A field as position, width and name.
using FieldRow = std::tuple<std::size_t, std::size_t, std::string>;

// Both the document and the layouts are brought to this form, so that they can be compared with
// plain equality.
struct FileFields {
    std::size_t length = 0;
    std::vector<FieldRow> fields;  // in order of position
};

// Tuples compare by position first, then width, then name. Sorting both sides makes the order of
// table rows and of the lists below irrelevant.
void put_in_order(FileFields& file) {
    std::sort(file.fields.begin(), file.fields.end());
}

// The cells of a table row, trimmed: "| 1 | 4 | `client_code` | ... |" gives "1", "4", "`client_code`", ...
std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    // The leading bar is dropped, or the first cell would be empty and all the others one place
    // off. The bar that closes the row adds no cell, because getline finds nothing after it.
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.emplace_back(trim(cell));
    return cells;
}

// The document's field tables: each under a heading "### `NAME`, LENGTH bytes", a row a field.
std::map<std::string, FileFields> documented_files() {
    std::ifstream document(JC_DOCS "/formats.md");
    // An ASSERT cannot be used in a function that returns a value. If the document does not open,
    // the map stays empty and the test stops at the first file it looks up.
    EXPECT_TRUE(document.is_open());
    std::map<std::string, FileFields> files;
    // Points at the entry whose table is being read, or is null outside such a table. Map entries
    // do not move when others are inserted, so the pointer stays good.
    FileFields* file = nullptr;
    for (std::string line; std::getline(document, line);) {
        if (line.starts_with("### `") && line.ends_with(" bytes")) {
            const std::size_t name_end = line.find('`', 5);
            // For "### `AB`, 42 bytes" the name starts at 5 and its closing quote is at 7, giving
            // "AB".
            file = &files[line.substr(5, name_end - 5)];
            // Skips the quote, comma and space: in the same example the rest is "42 bytes", and
            // stoul stops at the blank after 42.
            file->length = std::stoul(line.substr(name_end + 3));
        } else if (line.starts_with("#")) {
            // Any other heading ends the table, so that rows of unrelated tables further on are
            // not counted as fields. The test for a file heading has to come first, since it
            // starts with the same sign.
            file = nullptr;
        } else if (file != nullptr && line.starts_with("|")) {
            const std::vector<std::string> cells = cells_of(line);
            // The digits are checked before stoul is reached, as stoul throws on text that is no
            // number.
            if (cells.size() < 3 || !all_digits(cells[0]) || !all_digits(cells[1]) || !cells[2].starts_with('`')) {
                continue;  // the heading of the table, or its rule
            }
            // Takes what stands between the quotes: in "`client_code`" the closing one is at 12,
            // so 11 characters are kept. Anything after it in the cell is ignored.
            const std::string name = cells[2].substr(1, cells[2].find('`', 1) - 1);
            file->fields.emplace_back(std::stoul(cells[0]), std::stoul(cells[1]), name);
        }
    }
    for (auto& [name, fields] : files) put_in_order(fields);
    return files;
}

// What a layout lays out. Its fields are counted by its size, so that a field added to the layout and not named
// here fails the test instead of going unseen.
template <class RecordLayout>
FileFields laid_out(const Record<RecordLayout>& record,
                    std::initializer_list<std::pair<std::string_view, Field>> fields) {
    // Works only while a layout adds nothing but Field members to its base; a member of another
    // type would upset the count.
    EXPECT_EQ(fields.size(), (sizeof(RecordLayout) - sizeof(Layout)) / sizeof(Field))
        << "a field of the layout of " << RecordLayout::length << " bytes is not named here";
    FileFields file{RecordLayout::length, {}};
    for (const auto& [name, field] : fields) {
        // The position is measured in the record's own buffer rather than repeated by hand. A
        // field that starts 4 bytes in is at position 5, since the document counts from 1.
        const auto position = static_cast<std::size_t>(field.view().data() - record.whole.view().data()) + 1;
        file.fields.emplace_back(position, field.width(), name);
    }
    put_in_order(file);
    return file;
}

TEST(FormatsDocument, GivesEachMasterFileThatIsLoadedFieldByFieldAsItsLayoutHasIt) {
    // The fields listed below point into these records, which are kept alive for the whole
    // comparison.
    const Record<ClientRecord> client;
    const Record<JobRecord> job;
    const Record<BillingCategoryRecord> category;
    const Record<EmployeeRecord> employee;
    const Record<ReportCategoryRecord> report;
    const Record<VendorRecord> vendor;
    const Record<GlAccountRecord> account;
    // The keys must match the names in the document's headings letter for letter. The field names
    // here are plain strings, so renaming a member means changing its string and the document's
    // row as well.
    const std::map<std::string, FileFields> layouts = {
        {"CLIENT", laid_out(client, {{"client_code", client.client_code}, {"client_name", client.client_name}})},
        {"JOB", laid_out(job, {{"client_code", job.client_code},
                               {"job_number", job.job_number},
                               {"job_description", job.job_description},
                               {"invoice_status_message", job.invoice_status_message},
                               {"default_markup_percent", job.default_markup_percent},
                               {"rate_method", job.rate_method},
                               {"fixed_rate", job.fixed_rate},
                               {"date_work_completed", job.date_work_completed},
                               {"job_status", job.job_status},
                               {"last_changed", job.last_changed},
                               {"inactive_flag", job.inactive_flag},
                               {"retainer_billing", job.retainer_billing},
                               {"quote_activity", job.quote_activity},
                               {"default_charge_status", job.default_charge_status}})},
        {"BILLCAT", laid_out(category, {{"billing_category", category.billing_category},
                                        {"category_name", category.category_name},
                                        {"report_category", category.report_category},
                                        {"cancel_report_category", category.cancel_report_category},
                                        {"gl_account", category.gl_account},
                                        {"category_rate_1", category.category_rate_1},
                                        {"category_rate_2", category.category_rate_2},
                                        {"category_rate_3", category.category_rate_3},
                                        {"category_markup_percent", category.category_markup_percent},
                                        {"markup_report_category", category.markup_report_category},
                                        {"markup_gl_account", category.markup_gl_account}})},
        {"EMPLOYEE", laid_out(employee, {{"employee_code", employee.employee_code},
                                         {"employee_name", employee.employee_name},
                                         {"employee_rate_1", employee.employee_rate_1},
                                         {"cost_rate_1", employee.cost_rate_1},
                                         {"employee_rate_2", employee.employee_rate_2},
                                         {"cost_rate_2", employee.cost_rate_2},
                                         {"employee_rate_3", employee.employee_rate_3},
                                         {"cost_rate_3", employee.cost_rate_3}})},
        {"WTCAT", laid_out(report, {{"report_category_code", report.report_category_code},
                                    {"report_category_name", report.report_category_name}})},
        {"VNVENDOR", laid_out(vendor, {{"vendor_code", vendor.vendor_code},
                                       {"vendor_name", vendor.vendor_name},
                                       {"vendor_short_code", vendor.vendor_short_code}})},
        {"GLACCTNN",
         laid_out(account, {{"gl_account", account.gl_account}, {"gl_account_name", account.gl_account_name}})},
    };

    // The comparison goes both ways: first each layout is looked up in the document, then each
    // documented file among the layouts. Without the second loop a table for a file that has no
    // layout would pass unnoticed.
    const std::map<std::string, FileFields> documented = documented_files();
    for (const auto& [name, file] : layouts) {
        // Has to stop the test, because `at` on the next line throws for a name that is absent.
        ASSERT_TRUE(documented.contains(name)) << "no table for " << name;
        // Compared apart from the fields, since bytes at the end of a record that belong to no
        // field show only in its length.
        EXPECT_EQ(documented.at(name).length, file.length) << name;
        EXPECT_EQ(documented.at(name).fields, file.fields) << name;
    }
    for (const auto& [name, file] : documented) EXPECT_TRUE(layouts.contains(name)) << name << " is held to nothing";
}

}  // namespace
}  // namespace jc::test
