/*
 * Opens a SQLite file, runs prepared statements on it and turns failures into exceptions that name
 * the file. Failed results of opening, preparing, stepping and executing go to Database::fail,
 * which chooses the sentence and throws. Statements and transactions refer to their Database, so
 * it must outlive them. A transaction begins when it is constructed and needs an explicit commit;
 * otherwise its destructor rolls it back.
 */
#include "runtime/keyed/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace jc {

bool DatabaseError::failed_after_commit() const {
    return result_code_ == SQLITE_IOERR_DIR_FSYNC;
}

Database::Database(const std::string& path, std::string shown_path)
    : path_(std::move(shown_path)), connection_(nullptr, sqlite3_close_v2) {
    // A relative path gets "./" so that SQLite never takes it for a URI.
    const std::string plain_path = path.starts_with('/') ? path : "./" + path;
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(plain_path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked: a failed open usually leaves a connection too, which
    // `fail` asks for details and which must still be closed.
    connection_.reset(opened);
    if (result != SQLITE_OK) fail(result);
    // Extended codes tell a failed directory sync from other I/O errors. Their low byte is still
    // the basic code, which is why `fail` masks with 0xFF.
    sqlite3_extended_result_codes(opened, 1);
    // Without captures the lambda converts to the plain function pointer SQLite wants, so the
    // BusyWait comes in as the void pointer. A result of 0 ends the waiting, and the call fails
    // with SQLITE_BUSY.
    const auto wait = [](void* busy_wait, int attempt) -> int {
        return static_cast<BusyWait*>(busy_wait)->pause(attempt);
    };
    // SQLite keeps this address, so the Database must stay where it is. `busy_wait_` is declared
    // before `connection_` and so outlives it on destruction.
    sqlite3_busy_handler(opened, wait, &busy_wait_);
    // The default rollback journal, since WAL does not work on a network share. EXTRA is FULL plus a sync of the
    // journal's removal, without which a power cut could still undo a write that was acknowledged.
    execute("PRAGMA synchronous = EXTRA; PRAGMA cell_size_check = ON");
}

bool Database::writable() const {
    return sqlite3_db_readonly(connection_.get(), "main") == 0;
}

void Database::execute(const std::string& sql) {
    const int result = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) fail(result);
}

std::int64_t Database::last_inserted_row() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

// Counts the rows of the last insert, update or delete that was completed; other statements leave
// the count as it was.
int Database::changed_rows() const {
    return sqlite3_changes(connection_.get());
}

Error Database::damaged() const {
    return {ErrorNumber::file_damaged, "The file " + path_ + " is damaged.  Restore it from a backup."};
}

void Database::fail(int result_code) const {
    const auto error = [&]() -> Error {
        int system_error = sqlite3_system_errno(connection_.get());
        // After a failed COMMIT only the file itself remembers why: a used-up quota, say.
        if (system_error == 0 && (result_code & 0xFF) == SQLITE_IOERR) {
            sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &system_error);
        }
        // Tested on the whole code, since its low byte is SQLITE_READONLY and would be reported as
        // a lack of permission.
        if (result_code == SQLITE_READONLY_DBMOVED) return file_error(path_, ENOENT);
        // Whether the write is stored all the same is for the caller to find out.
        if (result_code == SQLITE_IOERR_DIR_FSYNC) {
            return error_after_writing(path_, system_error != 0 ? system_error : EIO).mark_stored(false);
        }
        switch (result_code & 0xFF) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return {ErrorNumber::file_busy, "Another station has kept the file " + path_ + " busy for too long."};
            case SQLITE_FULL: return file_error(path_, ENOSPC);
            case SQLITE_PERM:
            case SQLITE_READONLY: return file_error(path_, EACCES);
            case SQLITE_NOMEM: return file_error(path_, ENOMEM);
            case SQLITE_CANTOPEN:
            case SQLITE_IOERR: return file_error(path_, system_error != 0 ? system_error : EIO);
            // Whatever has no case above is reported as damage, including SQLITE_CORRUPT and
            // SQLITE_NOTADB.
            default: return damaged();
        }
    };
    // The code goes along unmasked, because failed_after_commit compares all of it.
    throw DatabaseError(error(), result_code);
}

Statement::Statement(Database& database, const std::string& sql)
    : database_(&database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in `sql` is compiled. The persistent flag tells SQLite that the
    // statement will be kept and used many times.
    const int result =
        sqlite3_prepare_v3(database.connection_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement_.reset(prepared);
    if (result != SQLITE_OK) database.fail(result);
}

Statement& Statement::bind(int parameter, std::int64_t value) {
    sqlite3_bind_int64(statement_.get(), parameter, value);
    return *this;
}

Statement& Statement::bind(int parameter, std::string_view bytes) {
    const char* data = bytes.empty() ? "" : bytes.data();  // a null pointer would bind NULL
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy. Bound as a blob, the bytes
    // are compared as they are, without a collation.
    sqlite3_bind_blob(statement_.get(), parameter, data, static_cast<int>(bytes.size()), SQLITE_STATIC);
    return *this;
}

bool Statement::run() {
    // The guard resets the statement on every way out, a throw included, so that it can run again
    // and holds no lock. Bindings survive the reset, so a pointer bound earlier must still be good
    // at the next run.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset_on_exit(statement_.get(), sqlite3_reset);
    const int result = sqlite3_step(statement_.get());
    // A duplicate key is an answer for the caller, not a failure. A row counts as a failure here,
    // so queries belong in for_each_row.
    if (result != SQLITE_DONE && result != SQLITE_CONSTRAINT_UNIQUE) database_->fail(result);
    return result == SQLITE_DONE;
}

bool Statement::for_each_row(const std::function<bool()>& take_row) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset_on_exit(statement_.get(), sqlite3_reset);
    for (;;) {
        const int result = sqlite3_step(statement_.get());
        if (result == SQLITE_DONE) return true;
        if (result != SQLITE_ROW) database_->fail(result);
        // Stopping early leaves the query unfinished; the guard's reset is what ends it.
        if (!take_row()) return false;
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

// The view points into SQLite's own memory and is good only until the next step or the reset, so
// `take_row` must copy what it wants to keep. An empty blob gives a null pointer with size 0,
// which makes an empty view.
std::string_view Statement::bytes(int column) const {
    const void* data = sqlite3_column_blob(statement_.get(), column);
    return {static_cast<const char*>(data), static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

Transaction::Transaction(Database& database, Kind kind) : database_(database) {
    // IMMEDIATE takes the write lock at once, so the wait for another station comes before any
    // work is done. A plain BEGIN takes no lock until the first read.
    database_.execute(kind == Kind::write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit or
    // after SQLite's own rollback. A COMMIT that failed and left the transaction open is undone
    // here. The result is ignored, as a destructor must not throw.
    if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace jc
