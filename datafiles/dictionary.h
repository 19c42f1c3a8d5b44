// The file dictionary VNIDX: reading an entry, and the entries that a new site gets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/setup_records.h"
#include "runtime/keyed/file_definition.h"

namespace jc {

// The one entry for all station logs; "?" stands for the station id.
constexpr std::string_view station_log_entry = "JCLOG?";

struct KnownFile {
    std::string name;
    FileDefinition definition;
    bool made_by_programs = false;  // created on first use rather than with the site
};

// Every keyed file of the system, the dictionary among them.
std::vector<KnownFile> known_files();

// Error 244 when the entry's key list runs past its last element.
FileDefinition definition_in(const FileDictionaryEntry& entry);
std::string dictionary_entry_for(const KnownFile& file);

}  // namespace jc
