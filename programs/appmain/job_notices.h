// What the operator is told before a job is wound up. Neither notice refuses anything.
#pragma once

#include "shell/shell.h"

namespace jc::appmain {

class JobNotices : ShellUser {
public:
    explicit JobNotices(Shell& shell) : ShellUser(shell) {}

    // For a job that has just been set for final billing and has no date of completion.
    void appmain_work_completed_notice(char old_job_status);
    // Warns when the form marks the job as finished while it still has open purchase orders.
    void appmain_check_open_pos();

private:
    bool has_completion_year();
    bool has_open_purchase_order();

    const ApprovedJobRecord& approval_ = files_.jcokjobs;
    const JobRecord& job_ = files_.job;
};

}  // namespace jc::appmain
