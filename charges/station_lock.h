// One named lock at a time, held against the other stations. On a single-user site it is always granted.
#pragma once

#include <string>
#include <string_view>

#include "datafiles/data_files.h"

namespace jc {

class StationLock {
public:
    explicit StationLock(DataFiles& files) : files_(files) {}

    // Gives up the lock held, if any, and never waits: false when another station holds `name`.
    bool take(std::string_view name);
    void release();

private:
    DataFiles& files_;
    std::string held_;
};

}  // namespace jc
