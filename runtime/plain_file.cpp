/*
 * Files are replaced and created by way of a draft: a randomly named file beside the target is
 * filled and synced through its descriptor, then renamed or linked to the real name, after which
 * the directory is synced too. PlainFile owns the descriptor and a flag saying that its path is
 * still a draft. While that flag is set the destructor unlinks the path, so an exception before
 * publishing cleans up after itself. Reads and writes carry their own offsets and leave no file
 * position to keep track of.
 */
#include "runtime/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

#include "runtime/error.h"
#include "runtime/text.h"

namespace jc {
namespace {

// The slash stays on the result, so "/x" gives "/" and not an empty path; "a/b" gives "a/".
std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Operators log in under their own names, so a file that one of them makes must not shut the others out. Where the
// file system has no owners or modes to set, its own rules already decide.
void share_like_directory(int descriptor, const std::string& path) {
    struct stat directory = {};
    if (stat(directory_of(path).c_str(), &directory) != 0) return;
    // Giving a file to another owner usually takes privilege. When that is refused, the second
    // call leaves the owner alone (-1) and sets the group, which an owner may do for a group of
    // his own.
    if (fchown(descriptor, directory.st_uid, directory.st_gid) != 0) {
        std::ignore = fchown(descriptor, static_cast<uid_t>(-1), directory.st_gid);
    }
    // mkostemp makes the file for its owner alone, so the directory's mode decides who else gets
    // in. A directory of 0775 gives 0664: the execute bits mean searching there and are dropped.
    fchmod(descriptor, (directory.st_mode & 0666) | S_IRUSR | S_IWUSR);
}

// So that no station writes into the file by mistake; it is replaced as a whole, which the directory allows.
void take_write_rights_away(const PlainFile& file) {
    constexpr mode_t write_rights = S_IWUSR | S_IWGRP | S_IWOTH;
    struct stat status = {};
    // A mode of 0664 becomes 0444. Descriptors already open keep their access, since rights are
    // checked when a file is opened.
    if (fstat(file.descriptor(), &status) != 0 ||
        fchmod(file.descriptor(), status.st_mode & ACCESSPERMS & ~write_rights) != 0) {
        throw file_error(file.shown_name(), errno);
    }
}

}  // namespace

FileCheck file_check(const std::string& path) {
    // O_NONBLOCK keeps the test from hanging on a named pipe that nobody writes to.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0) {
        close(descriptor);
        return FileCheck::exists;
    }
    // ENOTDIR means that a part of the path is an ordinary file, which counts as a missing path.
    // Every other cause, even a lack of descriptors, is reported as access denied.
    if (errno != ENOENT && errno != ENOTDIR) return FileCheck::access_denied;
    // For a directory X_OK is the right to search it. If it can be searched, just the last name
    // was missing.
    return access(directory_of(path).c_str(), X_OK) == 0 ? FileCheck::file_not_found : FileCheck::path_not_found;
}

std::optional<std::string> read_whole_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    // The read that meets the end fails but may still deliver bytes: 5000 come as 4096 and then
    // 904, and gcount keeps the second piece.
    std::array<char, 4096> chunk{};
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) content.append(chunk.data(), file.gcount());
    // A file that did not open, or broke off with a read error, has no eof mark, so neither passes
    // for an empty or shorter file.
    if (!file.eof()) return std::nullopt;
    return content;
}

void replace_file(const std::string& path, std::string_view content, FileAttributes attributes) {
    PlainFile draft = PlainFile::temporary_beside(path);
    // An error may come marked as stored when only the sync failed. Here those bytes lie in a
    // draft about to be removed, so the mark must go.
    try {
        draft.write(0, content);
    } catch (Error& error) {
        throw error.mark_stored(false);  // a draft that cannot be made safe is never put in place
    }
    // Done before the rename, so that the real name never stands for a writable copy.
    if (attributes == FileAttributes::shared_read_only) take_write_rights_away(draft);
    draft.publish_over(path);
}

// True says that the name is gone; the directory sync after it reports nothing back.
bool delete_file(const std::string& path) {
    if (unlink(path.c_str()) != 0) return false;
    sync_directory_of(path);
    return true;
}

void sync_directory_of(const std::string& path) {
    // Syncing a file does not cover its directory entry, so the directory needs a sync of its own.
    const int directory = open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);  // some network shares refuse this, and keep their directories safe themselves
    close(directory);
}

void remove_left_over_drafts(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string name = fs::path(path).filename().string();
    // As temporary_beside names them: six letters or digits after the name and a point.
    const auto is_draft = [&](const std::string& other) {
        constexpr std::size_t random_part = 6;
        // For LETTERHD.TXT a draft has 12 + 1 + 6 = 19 characters. The size is tested first,
        // because stepping back six from the end needs a string that long.
        return other.size() == name.size() + 1 + random_part && other.starts_with(name + ".") &&
               std::all_of(other.end() - random_part, other.end(),
                           [](char c) { return is_digit(c) || (upper(c) >= 'A' && upper(c) <= 'Z'); });
    };
    // Tidying only: a directory that cannot be read is left as it is.
    std::error_code failed;
    for (fs::directory_iterator entry(directory_of(path), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (is_draft(entry->path().filename().string())) unlink(entry->path().c_str());
    }
}

void check_file_name(std::string_view name) {
    const auto usable = [](char c) {
        return is_digit(c) || (upper(c) >= 'A' && upper(c) <= 'Z') || contains("-_.", c);
    };
    // The empty test comes first, since front and back need a character. Refusing a leading point
    // also rules out "." and "..".
    if (name.empty() || name.front() == '.' || name.back() == '.' || !std::all_of(name.begin(), name.end(), usable)) {
        throw Error(ErrorNumber::bad_name, "\"" + std::string(name) + "\" cannot be the name of a data file.");
    }
}

std::string station_file_name(std::string_view name) {
    check_file_name(name);
    return std::string(name);
}

PlainFile::PlainFile(int descriptor, std::string path, std::string shown_name, bool temporary)
    : descriptor_(descriptor), path_(std::move(path)), shown_name_(std::move(shown_name)), temporary_(temporary) {}

PlainFile::PlainFile(PlainFile&& other) noexcept {
    *this = std::move(other);
}

// Swapping hands this object's former file to `other`, whose destructor then closes it. A
// move-constructed object starts with descriptor -1 and no draft, so its source is left with
// nothing to close or unlink.
PlainFile& PlainFile::operator=(PlainFile&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(path_, other.path_);
    std::swap(shown_name_, other.shown_name_);
    std::swap(temporary_, other.temporary_);
    return *this;
}

PlainFile::~PlainFile() {
    if (temporary_) unlink(path_.c_str());
    if (descriptor_ >= 0) close(descriptor_);
}

PlainFile PlainFile::open_or_create(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) {
        // Made aside, so that no other station meets it before it may write to it.
        temporary_beside(path).publish_if_absent(path);
        // If another station took the name first, publishing returned false and this station's
        // draft was removed. Either way this opens whichever file now has the name.
        descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    if (descriptor < 0) throw file_error(path, errno);
    return {descriptor, path, path, false};
}

PlainFile PlainFile::temporary_beside(const std::string& path) {
    // mkostemp writes its choice over the six X's in `name`, while errors go on showing `path`.
    std::string name = path + ".XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) throw file_error(path, errno);
    share_like_directory(descriptor, path);
    return {descriptor, name, path, true};
}

bool PlainFile::is_named(const std::string& path) const {
    struct stat open_one = {};
    struct stat named = {};
    // Device and inode together identify a file, whatever names it has. A failed call counts as
    // "no".
    return fstat(descriptor_, &open_one) == 0 && stat(path.c_str(), &named) == 0 && open_one.st_dev == named.st_dev &&
           open_one.st_ino == named.st_ino;
}

std::int64_t PlainFile::size() const {
    struct stat status = {};
    if (fstat(descriptor_, &status) != 0) throw file_error(shown_name_, errno);
    return status.st_size;
}

std::string PlainFile::read(std::int64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    const ssize_t got = pread(descriptor_, bytes.data(), count, offset);
    if (got < 0) throw file_error(shown_name_, errno);
    // A short count is taken for the end of the file; nothing is padded out for the caller.
    if (got != std::ssize(bytes)) {
        throw Error(ErrorNumber::file_damaged, "The file " + shown_name_ + " ends too early.");
    }
    return bytes;
}

void PlainFile::write(std::int64_t offset, std::string_view bytes) const {
    // Kept for the failure below, which cuts off growth only. If 50 bytes at offset 80 of a
    // 100-byte file fail half way, the length returns to 100, but bytes already overwritten below
    // that stay overwritten.
    const std::int64_t size_before = size();
    while (!bytes.empty()) {
        const ssize_t written = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            // Saved at once, as ftruncate may set errno itself.
            const int cause = errno;
            std::ignore = ftruncate(descriptor_, size_before);
            throw file_error(shown_name_, cause);
        }
        // pwrite may take fewer bytes than offered, so the loop goes on with the rest at the
        // advanced offset.
        bytes.remove_prefix(written);
        offset += written;
    }
    // By now all bytes were accepted, so nothing is cut back and the error is of another kind.
    if (fsync(descriptor_) != 0) throw error_after_writing(shown_name_, errno);
}

bool PlainFile::publish_if_absent(const std::string& path) {
    // Both ways refuse a taken name in one step. A link leaves the draft's own name behind, so
    // `temporary_` stays true there and the destructor removes that second name.
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        temporary_ = false;
    } else if (link(path_.c_str(), path.c_str()) != 0) {  // the way that NFS offers
        if (errno == EEXIST) return false;
        throw file_error(path, errno);
    }
    sync_directory_of(path);
    return true;
}

void PlainFile::publish_over(const std::string& path) {
    if (rename(path_.c_str(), path.c_str()) != 0) throw file_error(path, errno);
    // Cleared only after the rename worked; until then the destructor still has a draft to remove.
    temporary_ = false;
    sync_directory_of(path);
}

int FileNumbers::free_file_number() {
    // Number 0 is never handed out, and a set of 88 bits makes 87 the highest.
    for (std::size_t number = 1; number < in_use_.size(); ++number) {
        if (!in_use_[number]) {
            in_use_.set(number);
            return static_cast<int>(number);
        }
    }
    throw Error(ErrorNumber::no_free_file_number, "Too many files are open.");
}

}  // namespace jc
