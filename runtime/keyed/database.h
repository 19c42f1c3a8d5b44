// The little of SQLite that the keyed files need, with its failures turned into sentences that name the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/busy_wait.h"
#include "runtime/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jc {

// An Error that also carries SQLite's own result code.
class DatabaseError : public Error {
public:
    DatabaseError(const Error& error, int result_code) : Error(error), result_code_(result_code) {}
    int result_code() const { return result_code_; }
    // The disk failed to make the end of a write's journal safe: a write committed by then is stored.
    bool failed_after_commit() const;

private:
    int result_code_;
};

// A connection to a file that exists. Commits are durable, and a busy file is waited for.
class Database {
public:
    // Errors name `shown_path`, which differs from `path` while a file is being made under a temporary name.
    Database(const std::string& path, std::string shown_path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // False when the file could be opened only for reading: its mode or its owner keeps this user from writing it.
    bool writable() const;
    void execute(const std::string& sql);
    std::int64_t last_inserted_row() const;
    int changed_rows() const;
    Error damaged() const;

private:
    friend class Statement;
    friend class Transaction;
    [[noreturn]] void fail(int result_code) const;

    std::string path_;
    BusyWait busy_wait_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// A prepared statement. It holds no lock once `run` or `for_each_row` has returned.
class Statement {
public:
    Statement(Database& database, const std::string& sql);

    // Parameters count from 1. Bound bytes must stay in place until the statement has run.
    Statement& bind(int parameter, std::int64_t value);
    Statement& bind(int parameter, std::string_view bytes);

    // False when a unique index refused the write.
    bool run();
    // Calls `take_row` for each row until it returns false; true when the rows ran out first.
    bool for_each_row(const std::function<bool()>& take_row);

    // Columns count from 0.
    std::int64_t integer(int column) const;
    std::string_view bytes(int column) const;

private:
    Database* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// Rolls back unless committed.
class Transaction {
public:
    enum class Kind { read, write };

    Transaction(Database& database, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() { database_.execute("COMMIT"); }

private:
    Database& database_;
};

}  // namespace jc
