// The names beside the codes of a rate record, their code lists, and the kinds of category that can have defaults.
#pragma once

#include <string>
#include <string_view>

#include "programs/ratemain/form.h"
#include "shell/shell.h"

namespace jc::ratemain {

struct CategoryRange {
    bool holds(Field category) const {
        return category.number() >= number_value(low) && category.number() <= number_value(high);
    }

    std::string low;
    std::string high;
};

class Lookups : ShellUser {
public:
    Lookups(Shell& shell, const FieldRoles& roles) : ShellUser(shell), roles_(roles) {}

    // Once in a run. Error 99 when there is no control record.
    void load_category_ranges();
    const CategoryRange& time_range() const { return time_range_; }
    const CategoryRange& purchase_range() const { return purchase_range_; }

    // Shows the name beside a code; false when it is not on file. Any other field, and a blank code, pass.
    bool ratemain_after_paint_field(int field);
    void ratemain_help_context(int field, HelpContext& context);

private:
    AccessRoutine* file_of(int field) const;
    bool find_code(int field);
    void show_rate_info(int field, std::string_view text);
    void show_range(int row, const std::string& kind, const CategoryRange& range);

    const FieldRoles& roles_;
    const RateRecord& record_ = files_.jcrates;
    CategoryRange time_range_;
    CategoryRange purchase_range_;
};

}  // namespace jc::ratemain
