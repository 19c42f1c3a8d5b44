// The service against the plainest possible statement of its rules, over seeded random operations from two stations.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "tests/support/keyed_handle.h"
#include "tests/support/test_site.h"

namespace jc::test {
namespace {

using enum KeyedFileOp;
using enum FileStatus;

// A record is a code of two characters, a group of one and two of payload.
FileDefinition definition(bool duplicates) {
    // Key 1 puts the group before the first character of the code, against their order in the
    // record: AB1xy has the keys AB and 1A.
    return {5, duplicates, {{{1, 1}, {2, 1}}, {{3, 1}, {1, 1}}}};
}

std::string key_of(int key_number, const std::string& image) {
    return key_number == 1 ? std::string{image[2], image[0]} : image.substr(0, 2);
}

struct ModelFile {
    bool duplicates;
    std::map<RecordPosition, std::string> records;
    // Positions are handed out upwards and not used again after a remove, so the size of the map
    // could not stand in for this.
    RecordPosition last_given = 0;
};

struct ModelStation {
    ModelFile& file;
    std::string buffer = blanks(5);
    RecordPosition position = 0;
    std::string image;
    // Lags behind `image` after an update, which renews only the latter. When AB is read and
    // rewritten as XB, get_next goes on from XB, but get_current_or_next, if the record is gone or
    // does not match the prefix, goes on from AB.
    std::string image_when_read;

    using Place = std::pair<std::string, RecordPosition>;

    FileStatus perform(KeyedFileOp op, int key, RecordPosition direct, const std::string& prefix) {
        switch (op) {
            case insert: return clashes(0) ? duplicate_key : stand_on(store(++file.last_given));
            case update: return rewrite();
            // Position and image outlast the record, so a get_next afterwards goes on from where
            // it was, and a second remove answers changed_since_read.
            case remove: return unchanged() && file.records.erase(position) == 1 ? ok : changed_since_read;
            case get_first: return stand_on(nearest(key, {"", 0}, true));
            case get_ge: return stand_on(nearest(key, {key_of(key, buffer), 0}, true));
            case get_equal: return stand_on(first_equal(key));
            case get_direct: return stand_on(direct);
            case get_next:
            case get_previous: return step(key, image, op == get_next);
            default:
                if (file.records.contains(position) && key_of(key, file.records[position]).starts_with(prefix)) {
                    return stand_on(position);
                }
                return step(key, image_when_read, op == get_current_or_next);
        }
    }

    // Finds the closest record strictly beyond `from` by looking at them all, with the position
    // deciding between equal keys. Positions start at 1, so {key, 0} lies before each record with
    // that key, which turns a forward search into one for greater or equal. A result of 0 means
    // none.
    RecordPosition nearest(int key, const Place& from, bool forward) const {
        const auto before = [&](const Place& a, const Place& b) { return forward ? a < b : b < a; };
        Place best{"", 0};
        for (const auto& [at, stored] : file.records) {
            const Place place{key_of(key, stored), at};
            if (before(from, place) && (best.second == 0 || before(place, best))) best = place;
        }
        return best.second;
    }

    // The map runs by position, so the lowest one among equal keys is returned.
    RecordPosition first_equal(int key, RecordPosition except = 0) const {
        for (const auto& [at, stored] : file.records) {
            if (at != except && key_of(key, stored) == key_of(key, buffer)) return at;
        }
        return 0;
    }

    FileStatus step(int key, const std::string& from, bool forward) {
        return position == 0 ? not_found : stand_on(nearest(key, {key_of(key, from), position}, forward));
    }

    FileStatus stand_on(RecordPosition at) {
        if (!file.records.contains(at)) return not_found;
        position = at;
        buffer = image = image_when_read = file.records[at];
        return ok;
    }

    FileStatus rewrite() {
        // The order decides the answer when both apply: a record changed by the other station is
        // reported before a clash of keys.
        if (!unchanged()) return changed_since_read;
        if (clashes(position)) return duplicate_key;
        store(position);
        image = buffer;
        return ok;
    }

    RecordPosition store(RecordPosition at) {
        file.records[at] = buffer;
        return at;
    }

    // contains has to come first, because operator[] would add an empty record at a missing
    // position.
    bool unchanged() const { return file.records.contains(position) && file.records[position] == image; }
    bool clashes(RecordPosition except) const { return !file.duplicates && first_equal(0, except) != 0; }
};

struct Station {
    Station(const std::string& directory, ModelFile& file) : real(directory, definition(file.duplicates)), model{file} {
        real(create);
    }

    KeyedHandle real;
    ModelStation model;
    // Declared after `real` and so destroyed before it, since its destructor still uses the
    // service in `real`.
    std::optional<ReadAhead> read_ahead;
};

class KeyedModel : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    // Few letters, so that keys meet; and the bytes that a comparison as text would get wrong.
    std::string random_image() {
        // std::string compares unsigned bytes, so the zero byte sorts first and E9 last, and a
        // zero does not end a key.
        constexpr std::array letters{'\0', ' ', 'A', 'a', '\xE9'};
        std::string image;
        while (image.size() < 5) image += letters[below(letters.size())];
        return image;
    }

    void compare(Station& station, KeyedFileOp op, int key_number) {
        KeyedHandle& real = station.real;
        ModelStation& model = station.model;
        const int key = key_number == 1 ? 1 : 0;
        // Runs from 0 to one past the last position given, so both ends are sure misses.
        const RecordPosition direct = below(file_.last_given + 2);
        const std::string prefix = key_of(key, model.buffer).substr(0, below(3));
        // What is typed into the buffer must not move the current record. Half of the edits leave the keys alone.
        const std::size_t kept = below(2) == 0 ? 0 : 3;
        // Keeping 3 bytes keeps code and group, from which both keys are made. replace stops at
        // the end of the buffer, so it stays 5 long.
        model.buffer.replace(kept, 5, random_image().substr(kept));
        real.block.record_position = direct;
        real.block.search_key = std::to_string(key) + prefix;

        const FileStatus status = real(op, model.buffer, key_number);

        ASSERT_EQ(status, model.perform(op, key, direct, prefix));
        ASSERT_EQ(real.buffer, model.buffer);
        ++answers_[status];
        // A remove answers ok without setting position or key in the block.
        if (status != ok || op == remove) return;
        ASSERT_EQ(real.block.record_position, model.position);
        ASSERT_EQ(real.block.record_key, std::to_string(key) + key_of(key, model.image));
    }

    TempDirectory directory_;
    ModelFile file_{std::get<0>(GetParam())};
    bool read_ahead_ = std::get<1>(GetParam());
    std::mt19937 random_{20240315};
    std::map<FileStatus, int> answers_;
};

TEST_P(KeyedModel, TwoStationsGetTheAnswersOfTheModel) {
    // Repeats raise the odds: get_next comes up 3 times in 16.
    constexpr std::array operations{insert,
                                    update,
                                    update,
                                    remove,
                                    get_first,
                                    get_ge,
                                    get_equal,
                                    get_direct,
                                    get_next,
                                    get_next,
                                    get_next,
                                    get_previous,
                                    get_previous,
                                    get_previous,
                                    get_current_or_next,
                                    get_current_or_previous};
    Station one(directory_.path(), file_);
    Station two(directory_.path(), file_);
    int key_number = 0;
    for (int turn = 0; turn < 1200; ++turn) {
        // Reading ahead never spans a pause, so it ends whenever the other station has a turn.
        Station& station = below(2) == 0 ? one : two;
        if (read_ahead_) station.read_ahead.emplace(station.real.service);
        for (int calls = 1 + below(5); calls > 0; --calls) {
            const KeyedFileOp op = operations[below(operations.size())];
            if (below(4) == 0) key_number = below(3);  // the file has no key 2
            for (int repeats = op == get_next || op == get_previous ? 1 + below(9) : 1; repeats > 0; --repeats) {
                // An ASSERT that fails in compare only leaves compare, so this check is needed to
                // end the test at the first difference.
                ASSERT_NO_FATAL_FAILURE(compare(station, op, key_number))
                    << "turn " << turn << ", operation " << static_cast<int>(op) << ", key " << key_number;
            }
        }
        station.read_ahead.reset();

        // Left to chance, the two would seldom stand on the same record.
        if (below(3) == 0) {
            Station& other = &station == &one ? two : one;
            // The record may have been removed, or the station may have read none yet and give 0;
            // the model then answers not_found.
            other.real.block.record_position = station.model.position;
            ASSERT_EQ(other.real(get_direct), other.model.stand_on(station.model.position));
        }
    }
    // Guards against a run that agrees only because the hard cases hardly came up. With duplicates
    // allowed the model never answers duplicate_key, so that count stays at 0.
    EXPECT_GT(answers_[not_found], 20);
    EXPECT_GT(answers_[changed_since_read], 20);
    EXPECT_EQ(answers_[duplicate_key] > 20, !file_.duplicates);
}

INSTANTIATE_TEST_SUITE_P(, KeyedModel, testing::Combine(testing::Bool(), testing::Bool()), [](const auto& info) {
    return std::string(std::get<0>(info.param) ? "Duplicates" : "Unique") +
           (std::get<1>(info.param) ? "ReadAhead" : "");
});

}  // namespace
}  // namespace jc::test
