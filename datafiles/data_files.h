// Every data file as one program sees it: a record buffer and an access routine each. A program opens those it needs.
#pragma once

#include <initializer_list>
#include <string_view>

#include "datafiles/access_routine.h"
#include "datafiles/charge_records.h"
#include "datafiles/local_file.h"
#include "datafiles/master_records.h"
#include "datafiles/setup_records.h"
#include "runtime/handle_table.h"
#include "runtime/locks.h"

namespace jc {

// The fields by which a JCRATES record is found; each type sets only its own.
struct RateKey {
    RateRecordType type;
    std::string_view client;
    std::string_view job;
    std::string_view employee;
    std::string_view category;
};

class DataFiles : public FileCalls {
public:
    explicit DataFiles(SharedCommon& shared_common);
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;

    // Issued once, when SharedCommon is in place and before any file is opened.
    void init();

    // Opens or closes several files, in order.
    static void apply(KeyedFileOp op, std::initializer_list<std::reference_wrapper<AccessRoutine>> files);

    // Opens one of the two files that the programs make themselves, first creating it from its dictionary entry
    // when it is missing. Error 99 when that is refused, and error 70 when this user may not write the file.
    void open_station_log();
    void open_time_adjustments();

    // Fills SharedCommon's `create_spec` from the entry in VNIDX, which must be open. Error 244 when unusable.
    void build_create_spec(std::string_view dictionary_name);

    // Look-ups by code. When one fails, the buffer holds only the code and the file's not-found text as its name.
    bool find_client(std::string_view code);
    bool find_job(std::string_view client_code, std::string_view job_number);
    bool find_category(std::string_view code);
    bool find_employee(std::string_view code);
    bool find_report_category(std::string_view code);
    bool find_shorthand(std::string_view code);
    bool find_vendor(std::string_view code);
    bool find_gl_account(std::string_view account);
    bool find_rate(const RateKey& key);

    // The character that marks a shorthand code in a description; empty while JCSHAND has no record.
    std::string load_shorthand_delimiter();

    // Skipped without professional reporting.
    FileStatus wtpost_io(KeyedFileOp op);

    SharedCommon& common;
    Locks locks{common, &block};
    FileNumbers file_numbers;
    HandleTable handle_table;

    Record<JobMasterRecord> jcmaster;
    Record<AuditLogRecord> jclog;
    Record<TimeAdjustmentRecord> jctimadj;
    Record<ClientRecord> client;
    Record<JobRecord> job;
    Record<BillingCategoryRecord> billcat;
    Record<EmployeeRecord> employee;
    Record<ReportCategoryRecord> wtcat;
    Record<ShorthandRecord> jcshand;
    Record<VendorRecord> vnvendor;
    Record<GlAccountRecord> glacctnn;
    Record<ModuleEstimateRecord> kmbilest;
    Record<ProductionControlRecord> jccontrl;
    Record<RateRecord> jcrates;
    Record<ApprovedJobRecord> jcokjobs;
    Record<TaxRecord> jctax;
    Record<FileDictionaryEntry> vnidx;
    Record<PostingRecord> wtpost;

    AccessRoutine jcmaster_io;
    AccessRoutine jclog_io;
    AccessRoutine jctimadj_io;
    AccessRoutine client_io;
    AccessRoutine job_io;
    AccessRoutine billcat_io;
    AccessRoutine employee_io;
    AccessRoutine wtcat_io;
    AccessRoutine jcshand_io;
    AccessRoutine vnvendor_io;
    AccessRoutine glacctnn_io;
    AccessRoutine kmbilest_io;
    AccessRoutine jccontrl_io;
    AccessRoutine jcrates_io;
    AccessRoutine jcokjobs_io;
    AccessRoutine jctax_io;
    AccessRoutine vnidx_io;

private:
    void open_or_create(AccessRoutine& file, std::string_view dictionary_name);
    bool option_is_on(ControlOption option) const;
    void name_unassigned_employee();
    void name_absent_reporting();

    LocalFile wtpost_file_;
};

}  // namespace jc
