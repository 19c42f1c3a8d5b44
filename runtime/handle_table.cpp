/*
 * Raises the process's soft limit on open files and later puts back the value saved before; the
 * hard limit is passed on unchanged.
 */
#include "runtime/handle_table.h"

#include <sys/resource.h>

#include <algorithm>

namespace jc {

HandleTableStatus HandleTable::extend_handle_table(int handle_count) {
    const bool restoring = handle_count == 0;
    if (!restoring && (handle_count < 20 || handle_count > 255)) return HandleTableStatus::bad_count;
    if (restoring && !saved_limit_) return HandleTableStatus::nothing_to_restore;

    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return HandleTableStatus::refused_by_system;
    const rlim_t before = limit.rlim_cur;
    // With a limit of 30, a count of 20 leaves 30 and a count of 40 gives 40.
    limit.rlim_cur = restoring ? *saved_limit_ : std::max<rlim_t>(before, handle_count);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return HandleTableStatus::refused_by_system;
    // Saved only once the system has agreed, so a refused call keeps the earlier value.
    if (!restoring) saved_limit_ = before;
    return HandleTableStatus::done;
}

}  // namespace jc
