// The form of an approval. Its upper half lies on the JCOKJOBS buffer and its box on the JOB buffer, so every job
// look-up replaces what stands in the box.
#pragma once

#include "charges/charge_file.h"

namespace jc::appmain {

// After the client and the job.
enum ApprovalFieldNumbers : int {
    approved_by_field = 3,
    approved_month_field,
    approved_day_field,
    approved_year_field,
    job_status_field,
    invoice_message_field,
    completed_month_field,
    completed_day_field,
    completed_year_field,
};

// The fields in the box.
constexpr int first_job_record_field = job_status_field;
constexpr int last_job_record_field = completed_year_field;

FormDefinition appmain_form(const ApprovedJobRecord& approval, const JobRecord& job);

}  // namespace jc::appmain
