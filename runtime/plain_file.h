// Ordinary files: testing for one, reading and writing one durably, and the names and numbers they go by.
// Every failure is an Error that names the file.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jc {

enum class FileCheck { exists = 0, file_not_found = 2, path_not_found = 3, access_denied = 5 };

// Whether `path` can be opened for reading.
FileCheck file_check(const std::string& path);

// The content of `path`, or nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

enum class FileAttributes { normal = 0, shared_read_only = 0x81 };

// Puts `content` at `path` in one step: after any failure the old file is still there, whole. The file put there is
// a new one, with `attributes`; whatever file the name stood for before keeps its own.
void replace_file(const std::string& path, std::string_view content,
                  FileAttributes attributes = FileAttributes::normal);

// False when there was no such file, or it could not be removed.
bool delete_file(const std::string& path);

// Makes the names just added to or removed from the directory of `path` survive a power cut.
void sync_directory_of(const std::string& path);

// Removes the temporary files that a replacement of `path` left beside it when its station stopped half way. Only
// for a caller that knows no replacement of `path` to be under way at any station.
void remove_left_over_drafts(const std::string& path);

// Throws unless `name` is made of letters, digits, "-", "_" and inner points, and so stays in its directory.
void check_file_name(std::string_view name);

// The name under which a station opens a plain file: all stations share them, so it is the checked `name` itself.
std::string station_file_name(std::string_view name);

// An open file, closed by its destructor and when the program chains.
class PlainFile {
public:
    // Opens for reading and writing. A missing file is made, writable by whoever may write its directory.
    static PlainFile open_or_create(const std::string& path);
    // Makes an empty file like that under a new name beside `path`.
    static PlainFile temporary_beside(const std::string& path);

    PlainFile(PlainFile&& other) noexcept;
    PlainFile& operator=(PlainFile&& other) noexcept;
    ~PlainFile();

    const std::string& path() const { return path_; }
    // The name that its errors give: for a temporary file, the one that it is to take, which the operator knows.
    const std::string& shown_name() const { return shown_name_; }
    int descriptor() const { return descriptor_; }
    // False once `path` stands for another file, or none: it was replaced or removed since this one was opened.
    bool is_named(const std::string& path) const;
    std::int64_t size() const;
    std::string read(std::int64_t offset, std::size_t count) const;
    // The bytes are on the disk when this returns. A write that fails leaves the file no longer than it was.
    void write(std::int64_t offset, std::string_view bytes) const;

    // Gives a temporary file its real name, unless that is taken. A temporary file that gets none is removed.
    bool publish_if_absent(const std::string& path);
    void publish_over(const std::string& path);

private:
    PlainFile(int descriptor, std::string path, std::string shown_name, bool temporary);

    int descriptor_ = -1;
    std::string path_;
    std::string shown_name_;
    bool temporary_ = false;
};

// The small numbers by which SharedCommon's `file_open_flags` know a program's plain files.
class FileNumbers {
public:
    // Takes the lowest number that is not in use; error 246 when there is none.
    int free_file_number();
    void release(int number) { in_use_.reset(number); }

private:
    std::bitset<88> in_use_;  // 88 is the help file's
};

}  // namespace jc
