/*
 * Derives clients, jobs, employees and charges by arithmetic from running numbers, so that only
 * the charge count and the finished site are kept. The charges use the same code functions as the
 * master records that add_masters makes, so a charge's client, job and employee have their
 * masters. The first call of site ties this together: it makes the masters, then loads all charges
 * into JCMASTER, and later calls return the same site.
 */
#include "bench/agency.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>

#include "datafiles/charge_records.h"
#include "datafiles/master_records.h"
#include "site/sample_file.h"

namespace jc::bench {
namespace {

constexpr int charges_to_a_job = 50;
constexpr int jobs_to_a_client = 10;
// The jobs that take charges during the same stretch of the file. charge relies on its having no
// factor in common with 7.
constexpr int most_open_jobs = 200;
constexpr int lines_to_a_day = 8;
constexpr int employee_count = 100;

constexpr std::array categories{"110", "120", "130"};
constexpr std::array descriptions{"Headlines and body copy", "Poster layouts, second round", "Meeting with client",
                                  "Proofreading and changes", "Brief for the photographer and the printer"};

// Gives year, month and day in two digits each, leap days included: day 60 is 1 March 2020, or
// 200301.
std::string working_date(int days_since_founding) {
    using namespace std::chrono;
    const year_month_day date = sys_days(2020y / January / 1) + days(days_since_founding);
    return zero_filled(int(date.year()) % 100, 2) + zero_filled(unsigned(date.month()), 2) +
           zero_filled(unsigned(date.day()), 2);
}

}  // namespace

int Agency::job_count() const {
    return charge_count_ / charges_to_a_job;
}

// The remainder picks the client and the quotient, in job_number, the job, so no two jobs share
// both. With 20,000 jobs there are 2,000 clients, and job 4,003 is client 1003, number 0003. Fewer
// than 500 charges would make the divisor 0.
std::string Agency::client_code(int job) const {
    return std::to_string(1000 + job % (job_count() / jobs_to_a_client));
}

std::string Agency::job_number(int job) const {
    return zero_filled(1 + job / (job_count() / jobs_to_a_client), 4);
}

std::string Agency::employee_code(int employee) {
    return std::to_string(100 + employee);
}

std::string Agency::keys_for_job(int job) const {
    return client_code(job) + "\n" + job_number(job) + "\n";
}

std::string Agency::charge(int number) const {
    const int open_jobs = std::min(most_open_jobs, job_count());
    // The open jobs give way to the next group once each has its 50 charges: with 200 open, after
    // every 10,000 numbers.
    const int first_open_job = number / (open_jobs * charges_to_a_job) * open_jobs;
    // Steps of 7 reach every open job once before any comes again. Charge 10,001 goes to job 200 +
    // 7 = 207. The last remainder leads numbers past the end back to the first jobs.
    const int job = (first_open_job + number * 7 % open_jobs) % job_count();
    // A day has 8 * 100 = 800 charges, so charge 1,600 is dated 3 January 2020.
    const std::string date = working_date(number / (lines_to_a_day * employee_count));

    const Record<JobMasterRecord> record;
    record.client_job_category.set(client_code(job) + job_number(job) + categories[number % categories.size()]);
    record.record_type.set(RecordType::time_charge);
    // Runs from 1 to 99999 and then starts again, so it never needs a sixth digit.
    record.serial_number.set_right(std::to_string(number % 99999 + 1));
    record.source_code.set(ChargeSource::time_sheets);
    record.whole.at(19, 10).set(date + "1730");
    record.billing_status.set(ChargeStatus::bill);
    record.charge_class.set(ChargeClass::ordinary);
    record.key_date.set(date);
    record.trailer.post_state.set(PostState::entered);
    const TimeChargeRecord& time = record.time;
    time.employee_code.set(employee_code(number / lines_to_a_day % employee_count));
    // Changes after each pass over the open jobs, so a job's next charge has another description
    // than its last.
    time.description.set(descriptions[number / open_jobs % descriptions.size()]);
    time.hours.set_right("1.00");
    time.report_category.set("100");
    time.cost_amount.set_right("25");
    time.amount.set_right("60.00");
    time.rate_level.set("1");
    time.gl_account.set("4100.00");
    return record.whole.text();
}

void Agency::write_charges(std::ostream& lines) const {
    for (int number = 0; number < charge_count_; ++number) lines << charge(number) << '\n';
}

// Copies of the sample's first client, job and employee, under other codes.
void Agency::add_masters(const test::TestSite& site) const {
    SampleFile<ClientRecord> clients;
    SampleFile<JobRecord> jobs;
    SampleFile<EmployeeRecord> employees;
    clients.whole.set(site.records("CLIENT").front());
    jobs.whole.set(site.records("JOB").front());
    employees.whole.set(site.records("EMPLOYEE").front());
    for (int job = 0; job < job_count(); ++job) {
        // Number 0001 comes up once for each client, so no client is added twice.
        if (job_number(job) == "0001") clients.add({{clients.client_code}}, {{client_code(job)}});
        jobs.add({{jobs.client_code}, {jobs.job_number}}, {{client_code(job), job_number(job)}});
    }
    for (int employee = 0; employee < employee_count; ++employee) {
        employees.add({{employees.employee_code}}, {{employee_code(employee)}});
    }
    clients.load(site.data_path(), "CLIENT");
    jobs.load(site.data_path(), "JOB");
    employees.load(site.data_path(), "EMPLOYEE");
}

const test::TestSite& Agency::site() {
    if (!site_) {
        add_masters(site_.emplace());
        std::stringstream lines;
        write_charges(lines);
        load_records(site_->data_path(), "JCMASTER", lines);
    }
    return *site_;
}

}  // namespace jc::bench
