// The five clock fields that stamp a charge or a rate with its last add or change, as most forms show them.
#pragma once

#include "datafiles/charge_records.h"
#include "runtime/entry/field_spec.h"

namespace jc {

// Inserts them as fields `first_field` on: the date at the right of row 3, the time below it.
inline FieldTable with_stamp_fields(FieldTable fields, int first_field, const auto& record) {
    using namespace form_words;
    const FieldTable stamp{
        {clock_month, record.stamp_month, 3, 72},   {clock_day, record.stamp_day, 3, 75},
        {clock_year, record.stamp_year, 3, 78},     {clock_hour, record.stamp_hour, 4, 75},
        {clock_minute, record.stamp_minute, 4, 78},
    };
    fields.insert(fields.begin() + first_field - 1, stamp.begin(), stamp.end());
    return fields;
}

}  // namespace jc
