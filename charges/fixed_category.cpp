#include "charges/fixed_category.h"

#include "charges/charge_file.h"

namespace jc {

bool FixedCategory::adopt(std::string_view category) {
    category_ = category;
    FieldSpec& field = form_[category_field];
    field.default_value = field.min_value = field.max_value = category_;
    return files_.find_category(category_);
}

void FixedCategory::propose(int description_field) {
    files_.find_category(category_);  // a record of another category may have been shown since
    form_[description_field].default_value = files_.billcat.category_name.text();
}

void FixedCategory::make_criterion() {
    form_.put(category_field, category_);
}

}  // namespace jc
