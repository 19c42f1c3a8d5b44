/*
 * Keeps record images in an SQLite table, with an indexed column beside the image for each key.
 * Writes derive those columns from the image, and reads and scans hand the image back through one
 * row visitor that checks its length. Updates and removals name the expected image in their WHERE
 * clause, so a change by another process shows as no changed row instead of being overwritten.
 * When a write fails after its commit, the file is read again, and the write counts as done if its
 * effect is found there.
 */
#include "runtime/keyed/record_store.h"

#include <filesystem>

#include "runtime/plain_file.h"

namespace jc {
namespace {

// `pattern` once for each key, with "#" standing for its column and "@" for its parameter. The image is parameter
// 1 and the keys follow it.
std::string for_keys(const FileDefinition& definition, std::string_view pattern) {
    // With two keys, ", # = @" becomes ", key0 = ?2, key1 = ?3".
    std::string sql;
    for (std::size_t key = 0; key < definition.keys.size(); ++key) {
        for (const char c : pattern) {
            if (c == '#') {
                sql += "key" + std::to_string(key);
            } else if (c == '@') {
                sql += "?" + std::to_string(key + 2);
            } else {
                sql += c;
            }
        }
    }
    return sql;
}

// With two keys the image and keys take parameters 1 to 3, so this gives 4. SQLite numbers a bare
// "?" one above the highest so far, which makes the two at the end of the update statement 4 and
// 5.
int first_parameter_after_keys(const FileDefinition& definition) {
    return static_cast<int>(definition.keys.size()) + 2;
}

std::string schema(const FileDefinition& definition) {
    // AUTOINCREMENT, so that the position of a deleted record is never given to another.
    std::string sql =
        "CREATE TABLE definition(create_spec BLOB NOT NULL);"
        "CREATE TABLE records(position INTEGER PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL" +
        for_keys(definition, ", # BLOB NOT NULL") + ");";
    // This start takes the place of the first "CREATE " in `indexes`, which is cut off below. So
    // without duplicates only the index of key 0 is unique, and the other keys may still repeat.
    sql += definition.duplicates ? "CREATE " : "CREATE UNIQUE ";
    const std::string indexes = for_keys(definition, "CREATE INDEX by_# ON records(#);");
    return sql + indexes.substr(std::string_view("CREATE ").size());
}

FileDefinition read_definition(Database& database, const std::string& path) {
    std::string create_spec;
    // Stays false when the definition table has no row, so such a file is reported as damaged too.
    bool whole_pages = false;
    Statement query(database, "SELECT create_spec, page_size FROM definition, pragma_page_size");
    query.for_each_row([&] {
        create_spec = query.bytes(0);
        // SQLite notices missing pages, but would read the end of a cut one as zeros.
        std::error_code unknown;
        // When the size cannot be found, file_size returns the largest unsigned value, which is no
        // multiple of a page size, so that case also ends as damage.
        whole_pages = std::filesystem::file_size(path, unknown) % query.integer(1) == 0;
        return false;
    });
    if (!whole_pages) throw database.damaged();
    try {
        return FileDefinition::from_create_spec(create_spec);
    } catch (const Error&) {
        throw database.damaged();
    }
}

}  // namespace

std::string keyed_file_path(std::string_view data_path, std::string_view name) {
    check_file_name(name);
    return std::string(data_path).append(name).append(".IDX");
}

// The file is built whole under a temporary name and appears under `path` only in the last step,
// so no other process opens a half-made one.
bool RecordStore::create(const std::string& path, const FileDefinition& definition) {
    const std::string create_spec = definition.to_create_spec();
    PlainFile draft = PlainFile::temporary_beside(path);
    {
        Database database(draft.path(), path);
        database.execute("PRAGMA journal_mode = OFF");  // nobody sees the draft, and a failed one is thrown away
        Transaction transaction(database, Transaction::Kind::write);
        database.execute(schema(definition));
        Statement(database, "INSERT INTO definition VALUES(?1)").bind(1, create_spec).run();
        transaction.commit();
    }
    // The block above has closed the database by now, so the draft is complete. If another process
    // was first, its file stays and the result is false.
    return draft.publish_if_absent(path);
}

// Members are made in the order the class declares them. The definition must come after the
// database and before the statements, whose text depends on its keys.
RecordStore::RecordStore(const std::string& path)
    : database_(path, path),
      definition_(read_definition(database_, path)),
      read_(database_, "SELECT position, image FROM records WHERE position = ?1"),
      insert_(database_, "INSERT INTO records VALUES(NULL, ?1" + for_keys(definition_, ", @") + ")"),
      update_(database_,
              "UPDATE records SET image = ?1" + for_keys(definition_, ", # = @") + " WHERE position = ? AND image = ?"),
      remove_(database_, "DELETE FROM records WHERE position = ?1 AND image = ?2"),
      bound_keys_(definition_.keys.size()) {
    for (std::size_t number = 0; number < definition_.keys.size(); ++number) {
        const std::string key = "key" + std::to_string(number);
        const auto query = [&](const std::string& test, const std::string& order) {
            std::string sql = "SELECT position, image FROM records WHERE ";
            // Positions break ties between equal keys, in the same direction as the key. For key 1
            // backward the order is "key1 DESC, position DESC", the exact reverse of the forward
            // one.
            sql.append(key).append(test).append(" ORDER BY ").append(key).append(order).append(", position");
            return Statement(database_, sql + order);
        };
        // The five statements must stand in the order of the fields of KeyQueries, and the entries
        // in the order of the keys, since scans index them by key number.
        key_queries_.push_back({query(" >= ?1", ""), query(" = ?1 AND position > ?2", ""), query(" > ?1", ""),
                                query(" = ?1 AND position < ?2", " DESC"), query(" < ?1", " DESC")});
    }
}

// The result tells whether the rows ran out without the visitor stopping; scan_past needs this to
// know whether to go on.
bool RecordStore::visit_rows(Statement& query, const Visitor& visit) {
    struct {
        Statement& query;
        const Visitor& visit;
    } rows{query, visit};  // captured as one, which std::function stores without allocating
    return query.for_each_row([this, &rows] {
        const std::string_view image = rows.query.bytes(1);
        // OpenFile cuts its batches into pieces of this length, so one image of another length
        // would shift all that follow it.
        if (std::ssize(image) != definition_.record_length) throw database_.damaged();
        return rows.visit(rows.query.integer(0), image);
    });
}

void RecordStore::scan_from(int key_number, std::string_view key, const Visitor& visit) {
    visit_rows(key_queries_[key_number].from.bind(1, key), visit);
}

void RecordStore::scan_past(int key_number, std::string_view key, RecordPosition position, Direction direction,
                            const Visitor& visit) {
    // Two queries, because SQLite would answer a comparison of (key, position) by walking all the equal keys.
    KeyQueries& queries = key_queries_[key_number];
    const bool forward = direction == Direction::forward;
    // Both queries must see the same state of the file. Otherwise a record whose key another
    // process changes between them could be met twice or missed.
    const Transaction one_view(database_, Transaction::Kind::read);
    // Forward from key 000005 and position 12, this gives the records of 000005 from position 13
    // on. Then come the keys above, whatever their positions.
    if (visit_rows((forward ? queries.equal_after : queries.equal_before).bind(1, key).bind(2, position), visit)) {
        visit_rows((forward ? queries.above : queries.below).bind(1, key), visit);
    }
}

std::optional<std::string> RecordStore::read(RecordPosition position) {
    std::optional<std::string> found;
    visit_rows(read_.bind(1, position), [&](RecordPosition, std::string_view image) {
        found = image;
        return false;
    });
    return found;
}

// Binds the image and the keys taken from that same image, so that the columns cannot disagree
// with it. Any further parameters must be bound before the call, because it also runs the
// statement. False means a duplicate key.
bool RecordStore::write(Statement& statement, std::string_view image) {
    statement.bind(1, image);
    for (int key = 0; key < std::ssize(bound_keys_); ++key) {
        // append_key adds to what is there, so without this the key of the previous record would
        // stay in front.
        bound_keys_[key].clear();
        definition_.append_key(key, image, bound_keys_[key]);
        statement.bind(key + 2, bound_keys_[key]);
    }
    return statement.run();
}

bool RecordStore::stored_all_the_same(const DatabaseError& error, const std::function<bool()>& is_stored) {
    // An error from before the commit has stored nothing, so the caller throws it on.
    if (!error.failed_after_commit()) return false;
    try {
        if (!is_stored()) return false;
    } catch (const Error&) {
        return false;  // what the file holds cannot be told: the write's own error stands
    }
    error_after_write_ = error;
    return true;
}

std::optional<RecordPosition> RecordStore::insert(std::string_view image) {
    // Kept to tell a new row from the previous one. Without it, a failed insert of the same image
    // as the last would find that earlier record and pass for stored.
    const RecordPosition last_before = database_.last_inserted_row();
    try {
        if (!write(insert_, image)) return std::nullopt;
    } catch (const DatabaseError& error) {
        const RecordPosition position = database_.last_inserted_row();
        if (!stored_all_the_same(error, [&] { return position != last_before && read(position) == image; })) throw;
        return position;
    }
    return database_.last_inserted_row();
}

FileStatus RecordStore::update(RecordPosition position, std::string_view expected, std::string_view image) {
    const int parameter = first_parameter_after_keys(definition_);
    try {
        if (!write(update_.bind(parameter, position).bind(parameter + 1, expected), image)) {
            return FileStatus::duplicate_key;
        }
    } catch (const DatabaseError& error) {
        if (!stored_all_the_same(error, [&] { return read(position) == image; })) throw;
        return FileStatus::ok;
    }
    // No changed row means that no record at this position still holds the expected image: it was
    // changed or deleted.
    return database_.changed_rows() == 1 ? FileStatus::ok : FileStatus::changed_since_read;
}

FileStatus RecordStore::remove(RecordPosition position, std::string_view expected) {
    try {
        remove_.bind(1, position).bind(2, expected).run();
    } catch (const DatabaseError& error) {
        // For a removal, the proof that it was stored is that nothing is left at the position.
        if (!stored_all_the_same(error, [&] { return !read(position); })) throw;
        return FileStatus::ok;
    }
    return database_.changed_rows() == 1 ? FileStatus::ok : FileStatus::changed_since_read;
}

bool RecordStore::insert_all(const std::function<std::optional<std::string_view>()>& next_image) {
    database_.execute("PRAGMA cache_size = -32768");  // KiB: keeps most of the growing indexes in memory
    Transaction transaction(database_, Transaction::Kind::write);
    while (const auto image = next_image()) {
        // Returning without a commit gives up the records inserted so far.
        if (!write(insert_, *image)) return false;
    }
    try {
        transaction.commit();
    } catch (DatabaseError& error) {
        // The records are in the file despite the error. It is caught by reference, so the mark is
        // still on it when it is thrown on.
        if (error.failed_after_commit()) error.mark_stored();
        throw;
    }
    return true;
}

void RecordStore::for_each(const std::function<void(std::string_view)>& take) {
    // Each batch starts beyond the last position seen, not at a row count, so records deleted in
    // between shift nothing. 2500 records come as 1000, 1000 and 500, and an empty batch ends the
    // loop.
    Statement query(database_, "SELECT position, image FROM records WHERE position > ?1 ORDER BY position LIMIT 1000");
    RecordPosition last = 0;
    std::vector<std::string> batch;
    do {
        batch.clear();
        visit_rows(query.bind(1, last), [&](RecordPosition position, std::string_view image) {
            last = position;
            batch.emplace_back(image);
            return true;
        });
        for (const std::string& image : batch) take(image);
    } while (!batch.empty());
}

}  // namespace jc
