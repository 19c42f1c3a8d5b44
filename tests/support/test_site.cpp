/*
 * Builds a site on disk for one test and lets the test read and change its records directly. The
 * constructor creates the data files, adds the sample masters and moves the whole process into a
 * directory of linked help files; the destructor moves it back. The record methods open a store
 * for the length of one call, so nothing stays open between them. Sites alive at the same time
 * must end in reverse order, since each restores the directory that it found.
 */
#include "tests/support/test_site.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "runtime/keyed/record_store.h"
#include "runtime/plain_file.h"
#include "site/sample_site.h"
#include "site/site_files.h"

namespace jc::test {
namespace {

namespace fs = std::filesystem;

// Collects copies first, so that callers change the store only after the scan has ended. An empty
// prefix matches any record scanned.
std::vector<std::pair<RecordPosition, std::string>> beginning_with(RecordStore& store, std::string_view prefix) {
    std::vector<std::pair<RecordPosition, std::string>> found;
    store.scan_from(0, "", [&](RecordPosition position, std::string_view image) {
        if (image.starts_with(prefix)) found.emplace_back(position, image);
        return true;
    });
    return found;
}

std::runtime_error no_record(const std::string& file, std::string_view prefix) {
    return std::runtime_error(file + " has no record that begins with \"" + std::string(prefix) + "\"");
}

// What `remove_all` returns on an error when it is given an error code, in place of the number of
// files removed.
constexpr auto removal_failed = static_cast<std::uintmax_t>(-1);

// A test may take the owner's rights from a directory to see what a user shut out is told; only root could then remove
// the directory.
void give_back_owners_rights(const fs::path& top) {
    std::error_code ignored;  // whatever stays in the way, the removal after this names
    // The top comes first, because the iterator has to open it to find anything.
    fs::permissions(top, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::recursive_directory_iterator entry(top, ignored), end; entry != end; entry.increment(ignored)) {
        // Each directory before the iterator goes into it; a link is not followed out of the tree.
        if (entry->symlink_status(ignored).type() == fs::file_type::directory)
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

}  // namespace

TempDirectory::TempDirectory() : path_(fs::temp_directory_path() / "jobcost-XXXXXX") {
    // mkdtemp replaces the X's within `path_` itself, so the string holds the real name from here
    // on.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

// Rights are changed only after a plain removal has failed. A destructor must not throw, so what
// remains is recorded as a test failure.
TempDirectory::~TempDirectory() {
    std::error_code failure;
    if (fs::remove_all(path_, failure) != removal_failed) return;
    give_back_owners_rights(path_);
    if (fs::remove_all(path_, failure) == removal_failed)
        ADD_FAILURE() << path_ << " is left behind: " << failure.message();
}

TestSite::TestSite() {
    create_site(data_path_);
    add_sample_masters(data_path_, test_time);
    const fs::path installation = directory_.path() + "/bin";
    fs::create_directory(installation);
    for (const auto& entry : fs::directory_iterator(JC_BIN)) {
        // The links hold the path as JC_BIN gives it, so it has to be absolute to lead anywhere
        // from the new directory.
        if (entry.path().extension() == ".HLP") fs::create_symlink(entry, installation / entry.path().filename());
    }
    fs::current_path(installation);
}

TestSite::~TestSite() {
    std::error_code ignored;
    // The members are destroyed after this body, so the process has left the directory before
    // `directory_` removes it.
    fs::current_path(previous_directory_, ignored);
}

std::vector<std::string> TestSite::records(const std::string& file) const {
    std::vector<std::string> images;
    // The .IDX file stands for the whole keyed file: without it the answer is empty and no store
    // is opened.
    if (!has_file(file + ".IDX")) return images;
    RecordStore(keyed_file_path(data_path_, file)).for_each([&](std::string_view image) {
        images.emplace_back(image);
    });
    return images;
}

void TestSite::add(const std::string& file, std::string_view image) const {
    RecordStore store(keyed_file_path(data_path_, file));
    if (!store.insert(padded(image, store.definition().record_length)))
        throw std::runtime_error("duplicate in " + file);
}

// Finding no match is no error here, unlike in `first` and `rewrite`.
void TestSite::remove(const std::string& file, std::string_view prefix) const {
    RecordStore store(keyed_file_path(data_path_, file));
    for (const auto& [position, image] : beginning_with(store, prefix)) store.remove(position, image);
}

std::string TestSite::first(const std::string& file, std::string_view prefix) const {
    RecordStore store(keyed_file_path(data_path_, file));
    const auto found = beginning_with(store, prefix);
    if (found.empty()) throw no_record(file, prefix);
    return found.front().second;
}

void TestSite::rewrite(const std::string& file, std::string_view prefix,
                       const std::function<void(Field)>& change) const {
    RecordStore store(keyed_file_path(data_path_, file));
    const auto found = beginning_with(store, prefix);
    if (found.empty()) throw no_record(file, prefix);
    const auto& [position, image] = found.front();
    std::string changed = image;
    // The change is made in a copy, because `update` is handed the record as it was read as well
    // as the new one.
    change(Field(changed));
    if (store.update(position, image, changed) != FileStatus::ok) throw std::runtime_error("cannot rewrite " + file);
}

std::string TestSite::actions(const std::string& journal) const {
    std::string letters;
    for (const std::string& entry : records(journal)) letters += entry.front();
    return letters;
}

void TestSite::save_settings() const {
    // Until this is called, changes to `settings` are only in memory and site.conf keeps its
    // former text.
    replace_file(data_path_ + std::string(site_settings_file), settings.to_text());
}

}  // namespace jc::test
