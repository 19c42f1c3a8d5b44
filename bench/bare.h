// What we are measured against: prepared SQLite statements on our own files, with our journal settings and our waits
// for a busy file, and nothing else. It shares no other code with the keyed files, or their faults would cancel out.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/busy_wait.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jc::bench {

class BareFile {
public:
    using Prepared = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    BareFile(const std::string& data_path, const std::string& name);
    BareFile(const BareFile&) = delete;
    BareFile& operator=(const BareFile&) = delete;

    Prepared prepare(const std::string& sql);
    void execute(const std::string& sql) { run(prepare(sql)); }
    // True while there is a row.
    bool step(const Prepared& statement);
    void run(const Prepared& statement);

private:
    void check(int result) const;

    BusyWait busy_wait_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// JCMASTER.
class BareCharges {
public:
    explicit BareCharges(const std::string& data_path) : file_(data_path, "JCMASTER") {}

    // Whether a record has the first key of `charge`; it is fetched if so.
    bool read(std::string_view charge);
    void insert(std::string_view charge);
    // One record a line, all in one transaction.
    void load(std::istream& lines);
    // Fetches every record in the order of the first key, with one statement, and returns their number.
    std::int64_t scan();

private:
    void fetch(const BareFile::Prepared& row);

    BareFile file_;
    BareFile::Prepared read_ = file_.prepare("SELECT image FROM records WHERE key0 = ?1");
    BareFile::Prepared insert_ = file_.prepare("INSERT INTO records VALUES(NULL, ?1, ?2, ?3)");
    std::string job_key_;
    std::string employee_key_;
    std::string fetched_;
};

// The three durable writes of a saved charge: the counter, the record and the station's log, which must exist.
class BareStation {
public:
    BareStation(const std::string& data_path, const std::string& station);

    void save(std::string_view charge);

private:
    BareFile control_;
    BareCharges charges_;
    BareFile log_;
    BareFile::Prepared count_;
    BareFile::Prepared log_entry_;
};

}  // namespace jc::bench
