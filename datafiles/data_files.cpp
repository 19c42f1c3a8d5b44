/*
 * Ties each data file to its record buffer, its name and the rules for when it is skipped, and
 * offers look-ups by code on top. A look-up blanks the buffer, puts in the code and reads by key;
 * the result, or the not-found text, is then in the buffer for the caller. The call block is
 * shared by all files, so the hooks that adjust a name read the operation and status of the call
 * just made. `init` comes first, because it gives the log its station's name.
 */
#include "datafiles/data_files.h"

#include <cerrno>

#include "datafiles/dictionary.h"
#include "runtime/error.h"

namespace jc {
namespace {

constexpr const char* not_in_file = "*** Not in file ***";

// Keeps a reference and reads the switch at each call, so a later change to it counts. The
// variable passed must therefore outlive the routine.
std::function<bool()> without(const int& installed) {
    return [&installed] { return installed == 0; };
}

// The buffer is blanked first, so that a missing record inherits nothing from the one found before it.
bool find(AccessRoutine& file, Field key, std::string_view code) {
    const std::string wanted(code);  // it may lie in this very buffer
    file.record().blank();
    key.set(wanted);
    return file(KeyedFileOp::get_equal) == FileStatus::ok;
}

}  // namespace

// The routines keep references to this object and their hooks capture `this`, which is why it
// can't be copied. Short descriptions are filled by position: file name, record, name field,
// not-found text, skip. JCSHAND gives no not-found text, so the name stays as the call left it
// when a shorthand code is missing.
DataFiles::DataFiles(SharedCommon& shared_common)
    : FileCalls{KeyedFileService(shared_common)},
      common(shared_common),
      jcmaster_io(*this,
                  {.file_name = "JCMASTER", .record = jcmaster.whole, .skip = without(common.job_cost_installed)}),
      jclog_io(*this, {.file_name = "JCLOG",
                       .record = jclog.whole,
                       .skip = without(common.job_cost_installed),
                       .before_call = [this] { jclog.log_flag.blank(); }}),
      jctimadj_io(*this,
                  {.file_name = "JCTIMADJ", .record = jctimadj.whole, .skip = without(common.time_adjust_installed)}),
      client_io(*this, {"CLIENT", client.whole, client.client_name, not_in_file}),
      job_io(*this, {"JOB", job.whole, job.job_description, "*** Not in Job file ***"}),
      billcat_io(*this, {"BILLCAT", billcat.whole, billcat.category_name, "** Not a billing category"}),
      employee_io(*this, {.file_name = "EMPLOYEE",
                          .record = employee.whole,
                          .name_field = employee.employee_name,
                          .not_found_text = "* Not in Employee file *",
                          .after_call = [this] { name_unassigned_employee(); }}),
      wtcat_io(*this, {.file_name = "WTCAT",
                       .record = wtcat.whole,
                       .name_field = wtcat.report_category_name,
                       .not_found_text = not_in_file,
                       .skip = without(common.prof_reporting_installed),
                       .after_call = [this] { name_absent_reporting(); }}),
      jcshand_io(*this, {"JCSHAND", jcshand.whole, jcshand.translation}),
      vnvendor_io(*this, {"VNVENDOR", vnvendor.whole, vnvendor.vendor_name, not_in_file}),
      glacctnn_io(*this,
                  {"GLACCTNN", glacctnn.whole, glacctnn.gl_account_name, not_in_file, without(common.gl_installed)}),
      kmbilest_io(*this, {.file_name = "KMBILEST",
                          .record = kmbilest.whole,
                          .skip = [this] { return !option_is_on(ControlOption::estimating_installed); }}),
      jccontrl_io(*this, {.file_name = "JCCONTRL",
                          .record = jccontrl.whole,
                          .skip =
                              [this] {
                                  // With job costing installed the file is always used; without
                                  // it, only when the option is on.
                                  return common.job_cost_installed == 0 &&
                                         !option_is_on(ControlOption::control_file_optional);
                              }}),
      jcrates_io(*this, {"JCRATES", jcrates.whole}),
      jcokjobs_io(*this, {"JCOKJOBS", jcokjobs.whole}),
      jctax_io(*this, {"JCTAX", jctax.whole}),
      vnidx_io(*this, {"VNIDX", vnidx.whole, vnidx.dictionary_name, not_in_file}),
      wtpost_file_({common, block, locks, file_numbers}, "WTPOST.DAT", wtpost.whole) {}

bool DataFiles::option_is_on(ControlOption option) const {
    return common.control_string.code(option) == '1';
}

// Runs after the not-found text has been set and replaces it for code "000". The status stays as
// it was, so `find_employee` still returns false for that code.
void DataFiles::name_unassigned_employee() {
    if (block.op == KeyedFileOp::get_equal && block.status != FileStatus::ok && employee.employee_code == "000") {
        employee.employee_name.set("* Not Assigned  *");
    }
}

// A skipped file answers `ok`, so without the module `find_report_category` returns true for any
// code, with the code blanked and this text as its name.
void DataFiles::name_absent_reporting() {
    if (!wtcat_io.skipped()) return;
    wtcat.report_category_code.blank();
    wtcat.report_category_name.set("PROF. REPORTING NOT INSTALLED ");
}

// The log is renamed before anything can open it: station id 07 would give JCLOG07. Assigning a
// whole new block also resets the fields not named here. No file is concerned, hence the empty
// record.
void DataFiles::init() {
    jclog_io.rename("JCLOG" + common.control_string.station_id());
    block = {.op = KeyedFileOp::init, .multi_user = common.control_string.code(ControlOption::multi_user)};
    keyed_file_call({});
}

// An error raised by one file leaves those after it untouched.
void DataFiles::apply(KeyedFileOp op, std::initializer_list<std::reference_wrapper<AccessRoutine>> files) {
    for (AccessRoutine& file : files) file(op);
}

// The log's file name carries the station id, so its dictionary entry has to be named separately.
// JCTIMADJ is looked up under its own file name.
void DataFiles::open_station_log() {
    open_or_create(jclog_io, station_log_entry);
}

void DataFiles::open_time_adjustments() {
    open_or_create(jctimadj_io, jctimadj_io.file_name());
}

// Only a file that is definitely missing is created. Any other result of the check goes to the
// open call, so a file that exists but has some trouble is not created anew.
void DataFiles::open_or_create(AccessRoutine& file, std::string_view dictionary_name) {
    if (file.skipped()) return;
    const std::string path = keyed_file_path(common.data_path, file.file_name());
    if (file_check(path) != FileCheck::file_not_found) {
        file(KeyedFileOp::open);
    } else {
        // VNIDX is needed only to describe the new file, so it is opened here and closed again
        // after the creation.
        vnidx_io(KeyedFileOp::open);
        build_create_spec(dictionary_name);
        if (file(KeyedFileOp::create) != FileStatus::ok) {
            throw Error(ErrorNumber::required_file, "The file " + file.file_name() + " could not be created.");
        }
        vnidx_io(KeyedFileOp::close);
    }
    // Every save writes it after the charge itself. Found out only then, each attempt would store one more charge
    // that it leaves out, and the operator would type it again.
    if (OpenFile* opened = file.open_file(); opened != nullptr && !opened->store().writable()) {
        throw file_error(path, EACCES);
    }
}

void DataFiles::build_create_spec(std::string_view dictionary_name) {
    if (!find(vnidx_io, vnidx.dictionary_name, dictionary_name)) {
        throw Error(ErrorNumber::bad_dictionary_entry,
                    "The dictionary VNIDX has no entry " + std::string(dictionary_name) + ".");
    }
    common.create_spec = definition_in(vnidx).to_create_spec();
}

bool DataFiles::find_client(std::string_view code) {
    return find(client_io, client.client_code, code);
}

// The key is set from the start of the record, so a short client code must be padded first. With a
// four-column client field, "AB" and "0012" become "AB  0012"; unpadded, the job number would
// slide into the client's columns.
bool DataFiles::find_job(std::string_view client_code, std::string_view job_number) {
    return find(job_io, job.whole, padded(client_code, job.client_code.width()).append(job_number));
}

bool DataFiles::find_category(std::string_view code) {
    return find(billcat_io, billcat.billing_category, code);
}

bool DataFiles::find_employee(std::string_view code) {
    return find(employee_io, employee.employee_code, code);
}

bool DataFiles::find_report_category(std::string_view code) {
    return find(wtcat_io, wtcat.report_category_code, code);
}

bool DataFiles::find_shorthand(std::string_view code) {
    return find(jcshand_io, jcshand.shorthand_code, code);
}

bool DataFiles::find_vendor(std::string_view code) {
    return find(vnvendor_io, vnvendor.vendor_code, code);
}

bool DataFiles::find_gl_account(std::string_view account) {
    return find(glacctnn_io, glacctnn.gl_account, account);
}

// The type decides which key is searched. Fields that the caller leaves empty stay blank in the
// key. The buffer is blanked before the parts are copied in, so they must not be views of
// JCRATES's own buffer.
bool DataFiles::find_rate(const RateKey& key) {
    jcrates.whole.blank();
    jcrates.rate_record_type.set(key.type);
    jcrates.client_code.set(key.client);
    jcrates.job_number.set(key.job);
    jcrates.employee_code.set(key.employee);
    jcrates.billing_category.set(key.category);
    return jcrates_io(KeyedFileOp::get_equal, rate_key_number(key.type)) == FileStatus::ok;
}

// The delimiter is the first character of the first record's translation. The result is built
// before `kept` puts the earlier record back, so it isn't affected by that.
std::string DataFiles::load_shorthand_delimiter() {
    const KeptRecord kept(jcshand_io);
    return jcshand_io(KeyedFileOp::get_first) == FileStatus::ok ? jcshand.translation.at(1, 1).text() : "";
}

// WTPOST.DAT has no access routine, so the skip test is made here. The status is set in the block
// as well, for code that reads it there.
FileStatus DataFiles::wtpost_io(KeyedFileOp op) {
    if (common.prof_reporting_installed == 0) return block.status = FileStatus::ok;
    return wtpost_file_.local_file_dispatch(op);
}

}  // namespace jc
