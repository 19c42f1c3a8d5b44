// A client, job and category have one estimate and one billing history at most. JCMASTER's keys allow duplicates, so
// the stations keep that rule themselves: a named lock is held from the check until the write is done or given up.
#pragma once

#include <functional>

#include "charges/charge_file.h"
#include "charges/station_lock.h"

namespace jc {

class SoleRecord : ShellUser {
public:
    SoleRecord(Shell& shell, ChargeFile& file) : ShellUser(shell), file_(file) {}

    // Before an insert or an update. False, after telling the operator, when another station is saving the same
    // client, job and category, or they have a record besides the one in hand.
    bool claim(const std::function<void()>& report_duplicate);

    // The program's `main_file_op`, which ends the claim.
    FileStatus main_file_op(KeyedFileOp op);

    // The program's `error_hook`, which ends it too: the error window may stay up for a long time.
    void error_hook(WayBack& way_back);

private:
    bool ends_the_write(KeyedFileOp op, FileStatus status) const;

    ChargeFile& file_;
    StationLock lock_{files_};
};

}  // namespace jc
