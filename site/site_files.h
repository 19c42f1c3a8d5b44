// Making a site's data directory, and moving records into and out of its keyed files as lines of text.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace jc {

// The absolute prefix that SharedCommon carries for `directory`.
std::string data_path_of(const std::string& directory);

// Makes site.conf, the dictionary and the other keyed files, empty. Refuses a directory that has a site.
void create_site(const std::string& directory);

// Adds one record a line, short lines padded with blanks and a CR before the line feed dropped: all of them or,
// naming the bad line, none. The file is locked only once the input has ended.
// `progress` hears the count now and then. Returns the number of records added.
std::int64_t load_records(const std::string& directory, const std::string& file, std::istream& lines,
                          const std::function<void(std::int64_t)>& progress = {});

// Prints every record at full length, one a line, in the order added; stops at a record that a line cannot hold.
void dump_records(const std::string& directory, const std::string& file, std::ostream& lines);

}  // namespace jc
