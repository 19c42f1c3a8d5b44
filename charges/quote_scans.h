// What the quote-billing records (source "Q") of one client, job, category and record type say. No scan disturbs
// the JCMASTER buffer or the record that the program stands on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/data_files.h"

namespace jc {

// Whole cents, so that a balance used up exactly is zero and not a hair below it.
using Cents = std::int64_t;
Cents cents_of(std::string_view amount);

struct QuoteGroup {
    std::string client_job_category;
    RecordType type;
};

// Whether the group has a quote to apply a charge to. A record under change is no quote of its own: when
// `besides_record_in_hand`, the record the program stands on does not count.
bool has_quote(DataFiles& files, const QuoteGroup& group, bool besides_record_in_hand = false);

// The status that a new time charge takes from the job in the JOB buffer: none once a quote has been billed in its
// category, and none when the job's default is neither "B" nor "N".
std::optional<ChargeStatus> charge_status_from_job(DataFiles& files, const std::string& client_job_category);

// The marker file in the current directory that switches that default off.
bool quote_defaults_are_off();

struct QuoteBalance {
    Cents amount = 0;  // of a purchase, the net
    Cents markup = 0;
};

// What is quoted and not yet billed for the record in the buffer: in its client, job and category and, unless it
// is time, under its P.O. number. When `changing`, less that record's stored amounts, whatever its status.
QuoteBalance charge_quote_balance(DataFiles& files, RecordType type, bool changing);

}  // namespace jc
