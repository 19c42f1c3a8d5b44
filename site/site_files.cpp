#include "site/site_files.h"

#include <algorithm>
#include <filesystem>
#include <istream>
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

}  // namespace

std::string data_path_of(const std::string& directory) {
    if (directory.empty()) throw Error(ErrorNumber::bad_name, "The data directory's name is empty.");
    return (std::filesystem::absolute(directory) / "").string();
}

void create_site(const std::string& directory) {
    const std::string data_path = data_path_of(directory);
    const std::string settings_path = data_path + std::string(site_settings_file);
    const auto has_site = [&] { return Error(ErrorNumber::file_exists, directory + " already has a site."); };
    const std::vector<KnownFile> files = known_files();

    std::error_code failure;
    std::filesystem::create_directories(data_path, failure);
    if (failure) throw file_error(directory, failure.value());
    if (std::filesystem::exists(settings_path)) throw has_site();
    for (const KnownFile& file : files) {
        if (!file.made_by_programs && std::filesystem::exists(keyed_file_path(data_path, file.name))) throw has_site();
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
    RecordStore store(keyed_file_path(data_path_of(directory), file));
    const std::size_t length = store.definition().record_length;
    std::string buffer(length + 1, ' ');  // a line is never read further than a record goes, however long it is
    std::int64_t line_number = 0;

    const bool loaded = store.insert_all([&]() -> std::optional<std::string_view> {
        lines.getline(buffer.data(), std::ssize(buffer));
        if (lines.bad()) throw bad_line(line_number + 1, "could not be read");
        if (lines.gcount() == 0) return std::nullopt;
        ++line_number;
        if (lines.fail()) throw bad_line(line_number, "is longer than a record, " + std::to_string(length) + " bytes");
        std::fill(buffer.begin() + lines.gcount() - (lines.eof() ? 0 : 1), buffer.end(), ' ');
        if (progress && line_number % 10000 == 0) progress(line_number);
        return std::string_view(buffer).substr(0, length);
    });
    if (!loaded) throw bad_line(line_number, "is a duplicate: " + file + " has a record with that key");
    return line_number;
}

void dump_records(const std::string& directory, const std::string& file, std::ostream& lines) {
    RecordStore store(keyed_file_path(data_path_of(directory), file));
    store.for_each([&](std::string_view image) { lines << image << '\n'; });
    if (!lines.flush()) throw Error(ErrorNumber::disk_failed, "The records of " + file + " could not be written out.");
}

}  // namespace jc
