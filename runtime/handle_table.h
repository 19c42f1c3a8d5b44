// Room for the many files that a charge program keeps open: the process's open-file limit.
#pragma once

#include <cstdint>
#include <optional>

namespace jc {

enum class HandleTableStatus { done = 0, refused_by_system = 1, bad_count = 2, nothing_to_restore = 3 };

class HandleTable {
public:
    // Makes room for at least `handle_count` open files, 20 to 255; 0 puts the limit back as it was.
    HandleTableStatus extend_handle_table(int handle_count);

private:
    std::optional<std::uint64_t> saved_limit_;
};

}  // namespace jc
