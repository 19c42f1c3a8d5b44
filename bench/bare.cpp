/*
 * Reads, inserts, loads and scans charges with plain SQLite statements, and makes the three writes
 * of a saved charge. BareFile owns a connection and turns SQLite's errors into exceptions.
 * BareCharges and BareStation keep prepared statements on such files, which are reset after use
 * and bound to new bytes for the next. A fetched image is copied out before its statement moves
 * on.
 */
#include "bench/bare.h"

#include <sqlite3.h>

#include <istream>
#include <stdexcept>

namespace jc::bench {
namespace {

// The counter must really change: SQLite writes nothing for an update that leaves the bytes as they are.
constexpr const char* advance_counter =
    "UPDATE records SET image = CAST(substr(image, 1, 231) || printf('%5d', substr(image, 232, 5) % 99999 + 1) || "
    "substr(image, 237) AS BLOB) WHERE position = 1";

// SQLITE_STATIC makes SQLite keep the pointer and no copy, so the bytes must live until the
// statement has been stepped. The built keys do, as members of BareCharges.
void bind(const BareFile::Prepared& statement, int parameter, std::string_view bytes) {
    sqlite3_bind_blob(statement.get(), parameter, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

const std::string& job_key(std::string_view charge, std::string& key) {
    return key.assign(charge, 0, 12).append(charge, 29, 7);
}

// 20 bytes from three places of the image. It is built in another string than the job key, because
// insert has both bound at once.
const std::string& employee_key(std::string_view charge, std::string& key) {
    return key.assign(charge, 36, 3).append(charge, 30, 6).append(charge, 0, 11);
}

}  // namespace

BareFile::BareFile(const std::string& data_path, const std::string& name) : connection_(nullptr, sqlite3_close_v2) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2((data_path + name + ".IDX").c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, {});
    // Owned before the check, since SQLite can hand back a connection even when opening fails:
    // check takes the message from it, and it still has to be closed.
    connection_.reset(opened);
    check(result);
    const auto wait = [](void* waits, int attempt) -> int { return static_cast<BusyWait*>(waits)->pause(attempt); };
    // SQLite calls this when a lock is held elsewhere, and tries again unless it returns 0. It
    // keeps the address of busy_wait_, so a BareFile must not move.
    sqlite3_busy_handler(opened, wait, &busy_wait_);
    execute("PRAGMA synchronous = EXTRA");
}

void BareFile::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(connection_.get()));
}

BareFile::Prepared BareFile::prepare(const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v3(connection_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    return {prepared, sqlite3_finalize};
}

bool BareFile::step(const Prepared& statement) {
    const int result = sqlite3_step(statement.get());
    check(result);
    return result == SQLITE_ROW;
}

// For statements whose rows nobody wants. The reset makes the statement ready for new values.
void BareFile::run(const Prepared& statement) {
    step(statement);
    sqlite3_reset(statement.get());
}

// Must come before the next step or reset, either of which ends the life of SQLite's pointer.
void BareCharges::fetch(const BareFile::Prepared& row) {
    const auto* image = static_cast<const char*>(sqlite3_column_blob(row.get(), 0));
    fetched_.assign(image, sqlite3_column_bytes(row.get(), 0));
}

bool BareCharges::read(std::string_view charge) {
    bind(read_, 1, job_key(charge, job_key_));
    const bool found = file_.step(read_);
    if (found) fetch(read_);
    sqlite3_reset(read_.get());
    return found;
}

void BareCharges::insert(std::string_view charge) {
    bind(insert_, 1, charge);
    bind(insert_, 2, job_key(charge, job_key_));
    bind(insert_, 3, employee_key(charge, employee_key_));
    file_.run(insert_);
}

void BareCharges::load(std::istream& lines) {
    file_.execute("PRAGMA cache_size = -32768");  // as much as jcdata gives itself
    // Without this each insert would be a transaction of its own and wait for the disk.
    file_.execute("BEGIN IMMEDIATE");
    for (std::string line; std::getline(lines, line);) insert(line);
    file_.execute("COMMIT");
}

std::int64_t BareCharges::scan() {
    // The position settles the order of records with equal keys.
    const BareFile::Prepared all = file_.prepare("SELECT image FROM records ORDER BY key0, position");
    std::int64_t count = 0;
    for (; file_.step(all); ++count) fetch(all);
    return count;
}

BareStation::BareStation(const std::string& data_path, const std::string& station)
    : control_(data_path, "JCCONTRL"),
      charges_(data_path),
      log_(data_path, "JCLOG" + station),
      count_(control_.prepare(advance_counter)),
      log_entry_(log_.prepare("INSERT INTO records VALUES(NULL, CAST('A' || ?1 || ' ' AS BLOB), CAST('A' AS BLOB))")) {}

void BareStation::save(std::string_view charge) {
    // Five bytes of the image hold the counter, padded with blanks so that the image keeps its
    // length: 99998 becomes 99999, and 99999 becomes 1. This and the two writes below are separate
    // transactions on separate files.
    control_.run(count_);
    charges_.insert(charge);
    bind(log_entry_, 1, charge);
    log_.run(log_entry_);
}

}  // namespace jc::bench
