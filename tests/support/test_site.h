// A real site in a temporary directory, holding the sample agency's master files (site/sample_masters.cpp) and no
// charges. While it lives, the current directory is an installation's: it has the help files and nothing else.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/layout.h"
#include "datafiles/site_settings.h"
#include "runtime/platform.h"

namespace jc::test {

// The moment at which every scripted program runs; the billing period is that month.
constexpr DateTime test_time{2024, 3, 15, 10, 30};

// A directory of the test's own, removed with all in it when the test is done. One that cannot be removed fails the
// test.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class TestSite {
public:
    TestSite();
    ~TestSite();

    // Ends in "/", like SharedCommon's.
    const std::string& data_path() const { return data_path_; }
    bool has_file(const std::string& name) const { return std::filesystem::exists(data_path_ + name); }

    // A keyed file's records in the order added; none when the file does not exist.
    std::vector<std::string> records(const std::string& file) const;
    // Adds a record, padded with blanks.
    void add(const std::string& file, std::string_view image) const;
    // Removes the records that begin with `prefix`.
    void remove(const std::string& file, std::string_view prefix) const;

    // Changes the first record that begins with `prefix`, as another program would.
    template <class RecordLayout>
    void edit(const std::string& file, std::string_view prefix,
              const std::function<void(const RecordLayout&)>& change) const {
        rewrite(file, prefix, [&](Field image) { change(RecordLayout(image)); });
    }
    // The first record that begins with `prefix`.
    template <class RecordLayout>
    Record<RecordLayout> find(const std::string& file, std::string_view prefix = "") const {
        return Record<RecordLayout>(first(file, prefix));
    }

    // The action letters of a journal (a station's JCLOG, or JCTIMADJ), in order.
    std::string actions(const std::string& journal = "JCLOG001") const;

    // Programs started from now on get these. `save_settings` also writes them to site.conf.
    SiteSettings settings;
    void save_settings() const;

private:
    std::string first(const std::string& file, std::string_view prefix) const;
    void rewrite(const std::string& file, std::string_view prefix, const std::function<void(Field)>& change) const;

    TempDirectory directory_;
    std::string data_path_ = directory_.path() + "/data/";
    std::filesystem::path previous_directory_ = std::filesystem::current_path();
};

}  // namespace jc::test
