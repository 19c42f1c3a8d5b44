// One keyed file on disk: fixed-length record images in the order of each key, equal keys in the order added.
// Safe between processes; every write is durable on return and no lock outlasts a call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/file_call_block.h"
#include "runtime/keyed/database.h"
#include "runtime/keyed/file_definition.h"

namespace jc {

enum class Direction { forward, backward };

// Where the keyed file `name` lies; throws for a name that could lead out of the data directory.
std::string keyed_file_path(std::string_view data_path, std::string_view name);

class RecordStore {
public:
    // Is given records until it returns false. The file is locked for reading meanwhile, so it must be quick.
    using Visitor = std::function<bool(RecordPosition, std::string_view image)>;

    // Makes an empty file in one step. False, with nothing changed, when there is one already.
    static bool create(const std::string& path, const FileDefinition& definition);

    explicit RecordStore(const std::string& path);

    const FileDefinition& definition() const { return definition_; }
    // A file that this user may only read still opens: look-up files may be shared like that.
    bool writable() const { return database_.writable(); }
    Error damaged() const { return database_.damaged(); }

    // The records whose key is `key` or above, in key order.
    void scan_from(int key_number, std::string_view key, const Visitor& visit);
    // The records beyond the place of `key` and `position`, whether or not a record is still there.
    void scan_past(int key_number, std::string_view key, RecordPosition position, Direction direction,
                   const Visitor& visit);
    std::optional<std::string> read(RecordPosition position);

    // The new record's position; nothing for a duplicate key.
    std::optional<RecordPosition> insert(std::string_view image);
    // Both change nothing unless the stored record is still `expected`.
    FileStatus update(RecordPosition position, std::string_view expected, std::string_view image);
    FileStatus remove(RecordPosition position, std::string_view expected);

    // Inserts what `next_image` yields until it yields nothing: all of it, or after a duplicate key (false) or an
    // exception none of it.
    bool insert_all(const std::function<std::optional<std::string_view>()>& next_image);
    // Every record in the order added. The file is not locked while `take` runs.
    void for_each(const std::function<void(std::string_view image)>& take);

    // The error of the disk after the last insert, update or remove had stored its record, which then counts as
    // done; taking it clears it.
    std::optional<Error> take_error_after_write() { return std::exchange(error_after_write_, std::nullopt); }

private:
    struct KeyQueries {
        Statement from;
        Statement equal_after;
        Statement above;
        Statement equal_before;
        Statement below;
    };

    bool visit_rows(Statement& query, const Visitor& visit);
    bool write(Statement& statement, std::string_view image);
    // After `error`: when `is_stored` finds the write in the file, the error is kept for the caller and true returned.
    bool stored_all_the_same(const DatabaseError& error, const std::function<bool()>& is_stored);

    Database database_;
    FileDefinition definition_;
    Statement read_;
    Statement insert_;
    Statement update_;
    Statement remove_;
    std::vector<KeyQueries> key_queries_;
    std::vector<std::string> bound_keys_;
    std::optional<Error> error_after_write_;
};

}  // namespace jc
