#include "site/site_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>

#include "datafiles/dictionary.h"
#include "datafiles/site_settings.h"
#include "runtime/keyed/record_store.h"
#include "runtime/plain_file.h"

namespace jc {
namespace {

Error bad_line(std::int64_t line_number, const std::string& problem) {
    return {ErrorNumber::bad_input, "Line " + std::to_string(line_number) + " " + problem + ".  Nothing was loaded."};
}

// Turns lines into records: short ones padded with blanks, and a CR that ends a line taken as part of its ending,
// so that a file written on Windows loads as it reads.
class LineReader {
public:
    LineReader(std::istream& lines, std::size_t record_length)
        : lines_(lines), length_(record_length), buffer_(record_length + 2, ' ') {}

    // The next record, or nothing after the last line.
    std::optional<std::string_view> next() {
        // A line is never read further than a record and its CR go, however long it is.
        lines_.getline(buffer_.data(), std::ssize(buffer_));
        if (lines_.bad()) throw bad_line(line_number_ + 1, "could not be read");
        if (lines_.gcount() == 0) return std::nullopt;
        ++line_number_;
        const auto too_long = [&] {
            return bad_line(line_number_, "is longer than a record, " + std::to_string(length_) + " bytes");
        };
        if (lines_.fail()) throw too_long();
        std::size_t end = lines_.gcount() - (lines_.eof() ? 0 : 1);
        if (end > 0 && buffer_[end - 1] == '\r') --end;
        if (end == 0) throw bad_line(line_number_, "is empty");
        if (end > length_) throw too_long();
        std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(end), buffer_.end(), ' ');
        return std::string_view(buffer_).substr(0, length_);
    }

    std::int64_t line_number() const { return line_number_; }

private:
    std::istream& lines_;
    std::size_t length_;
    std::string buffer_;
    std::int64_t line_number_ = 0;
};

// Records waiting to be loaded, in a file beside the keyed file whose name is removed as soon as it is made: a load
// of any size then needs no more memory than one record, and the file goes with the process however that ends.
class Spool {
public:
    Spool(const std::string& keyed_path, std::size_t record_length)
        : shown_path_("the lines read for " + keyed_path), buffer_(record_length, ' ') {
        std::string name = keyed_path + "-load-XXXXXX";
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0) fail();
        unlink(name.c_str());
        file_.reset(fdopen(descriptor, "w+b"));
        if (!file_) {
            close(descriptor);
            fail();
        }
    }

    void add(std::string_view record) {
        if (std::fwrite(record.data(), 1, record.size(), file_.get()) != record.size()) fail();
    }

    // From here on `next` gives the records back in the order added.
    void rewind() {
        if (std::fflush(file_.get()) != 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0) fail();
    }

    std::optional<std::string_view> next() {
        if (std::fread(buffer_.data(), 1, buffer_.size(), file_.get()) == buffer_.size()) {
            ++taken_;
            return buffer_;
        }
        if (std::ferror(file_.get()) != 0) fail();
        return std::nullopt;
    }

    // How many records `next` has given.
    std::int64_t taken() const { return taken_; }

private:
    [[noreturn]] void fail() const {
        const Error error = file_error(shown_path_, errno);
        throw Error(error.number(), std::string(error.what()) + "  Nothing was loaded.");
    }

    std::string shown_path_;
    std::string buffer_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::int64_t taken_ = 0;
};

// Whether `path` names a file; a directory that may not be searched is told as the programs tell it.
bool is_there(const std::string& path) {
    std::error_code failure;
    const bool there = std::filesystem::exists(path, failure);
    if (failure) throw file_error(path, failure.value());
    return there;
}

}  // namespace

std::string data_path_of(const std::string& directory) {
    if (directory.empty()) throw Error(ErrorNumber::bad_name, "The data directory's name is empty.");
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, failure);
    if (failure) throw file_error(directory, failure.value());
    return (absolute / "").string();
}

void create_site(const std::string& directory) {
    const std::string data_path = data_path_of(directory);
    const std::string settings_path = data_path + std::string(site_settings_file);
    const auto has_site = [&] { return Error(ErrorNumber::file_exists, directory + " already has a site."); };
    const std::vector<KnownFile> files = known_files();

    std::error_code failure;
    std::filesystem::create_directories(data_path, failure);
    if (failure) throw file_error(directory, failure.value());
    if (is_there(settings_path)) throw has_site();
    for (const KnownFile& file : files) {
        if (!file.made_by_programs && is_there(keyed_file_path(data_path, file.name))) throw has_site();
    }

    std::vector<std::string> made;
    try {
        for (const KnownFile& file : files) {
            if (file.made_by_programs) continue;
            const std::string path = keyed_file_path(data_path, file.name);
            if (!RecordStore::create(path, file.definition)) throw has_site();
            made.push_back(path);
        }
        RecordStore dictionary(keyed_file_path(data_path, "VNIDX"));
        for (const KnownFile& file : files) dictionary.insert(dictionary_entry_for(file));
        replace_file(settings_path, SiteSettings().to_text());
    } catch (const Error&) {
        for (const std::string& path : made) delete_file(path);  // half a site would refuse the next attempt
        throw;
    }
}

std::int64_t load_records(const std::string& directory, const std::string& file, std::istream& lines,
                          const std::function<void(std::int64_t)>& progress) {
    // Opened first, so that a wrong name is told before any input is read. Opening holds no lock.
    const std::string path = keyed_file_path(data_path_of(directory), file);
    RecordStore store(path);
    const std::size_t length = store.definition().record_length;

    // Every line is read and checked before the file is locked: a slow pipe, or a forgotten "<" that leaves the
    // tool waiting for the keyboard, must not keep the stations from saving.
    Spool spool(path, length);
    LineReader reader(lines, length);
    while (const auto record = reader.next()) {
        spool.add(*record);
        if (progress && reader.line_number() % 10000 == 0) progress(reader.line_number());
    }
    spool.rewind();
    try {
        if (!store.insert_all([&] { return spool.next(); })) {
            throw bad_line(spool.taken(), "is a duplicate: " + file + " has a record with that key");
        }
    } catch (Error& error) {
        if (error.stored()) error.tell_aftermath("All " + std::to_string(reader.line_number()) + " lines were loaded.");
        throw;
    }
    return reader.line_number();
}

void dump_records(const std::string& directory, const std::string& file, std::ostream& lines) {
    RecordStore store(keyed_file_path(data_path_of(directory), file));
    std::int64_t number = 0;
    store.for_each([&](std::string_view image) {
        ++number;
        // A load must give back every byte, so a record is refused that would not come back as the same one line.
        const char* problem = image.find('\n') != std::string_view::npos ? "holds a line feed"
                              : image.ends_with('\r') ? "ends in a CR, which a load takes for the line's end"
                                                      : nullptr;
        if (problem != nullptr) {
            lines.flush();
            throw Error(ErrorNumber::bad_input,
                        "Record " + std::to_string(number) + " of " + file + " " + problem +
                            ", so it cannot be written as one line.  The dump stops before it.");
        }
        lines << image << '\n';
    });
    if (!lines.flush()) throw Error(ErrorNumber::disk_failed, "The records of " + file + " could not be written out.");
}

}  // namespace jc
