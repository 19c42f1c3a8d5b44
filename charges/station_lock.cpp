/*
 * Takes and gives back one named lock; a name is kept only once it is granted, so a release with
 * nothing held does nothing.
 */
#include "charges/station_lock.h"

namespace jc {

bool StationLock::take(std::string_view name) {
    release();
    if (!files_.common.control_string.multi_user()) return true;
    const std::string counted = static_cast<char>(name.size()) + std::string(name);  // the suite's form of a lock name
    if (!files_.locks.take_name_lock(counted)) return false;
    held_ = counted;
    return true;
}

void StationLock::release() {
    if (!held_.empty()) files_.locks.release_name_lock(held_);
    held_.clear();
}

}  // namespace jc
