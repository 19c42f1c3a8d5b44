// What must hold across the control record before it is written: each billing category is of one kind only, and the
// discount phrase has a place for its amount.
#pragma once

#include <optional>
#include <string_view>

#include "datafiles/setup_records.h"

namespace jc::ctlmain {

struct FailedCheck {
    int start_field;  // where the operator can put it right
    std::string_view message;
};

std::optional<FailedCheck> first_failed_check(const ProductionControlRecord& record);

}  // namespace jc::ctlmain
