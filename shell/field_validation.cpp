/*
 * Normalizes one entry to the form in which its field stores it and judges the result against the
 * allowed list and the bounds. Fields that are not typed, blank entries and date parts are settled
 * by early returns; the rest reach the list and the bounds only if normalize_entry gives a text.
 * An invalid entry comes back as typed.
 */
#include "shell/field_validation.h"

#include <cstdlib>

#include "runtime/entry/entry_checks.h"
#include "runtime/text.h"

namespace jc {
namespace {

// With a free decimal point the entry keeps the decimals typed, unless they would leave no room for the rest.
int decimal_count(const FieldSpec& field, std::string_view entry) {
    std::string digits(entry);
    std::erase(digits, ' ');
    const std::size_t point = digits.find('.');
    if (field.decimals < 0 && point != std::string::npos) {
        // Counts the characters after the point: "1.5" gives 3 - 1 - 1 = 1. With length 6,
        // ".12345" gives 5, which is not below 5, so abs(-2) = 2 decimals apply.
        const int typed = static_cast<int>(digits.size() - point) - 1;
        if (typed < field.length - 1) return typed;
    }
    return std::abs(field.decimals);
}

bool within_bounds(const FieldSpec& field, FieldType type, const std::string& text) {
    const bool unbounded = field.max_value == no_bound;
    if (type == FieldType::text) return text >= field.min_value && (unbounded || text <= field.max_value);
    const double value = number_value(text);
    // For a number, no_bound as maximum switches off the minimum too; a text field still honours
    // its minimum.
    return unbounded || (value >= number_value(field.min_value) && value <= number_value(field.max_value));
}

}  // namespace

Validation validate_field(const FieldTable& fields, int field_no, std::string_view entry, bool searching) {
    const FieldSpec& field = fields.at(field_no - 1);
    const std::string as_entered(entry);
    if (!is_typed(field.field_type)) return {Validity::valid, as_entered};
    if (fn_is_blank(entry)) {
        return {field.required && !field.computed && !searching ? Validity::required_but_empty : Validity::valid, ""};
    }

    if (is_date_part(field.field_type) && !searching) {
        const auto part = check_date_part(entry, fields, field_no);
        return {part ? Validity::valid : Validity::invalid, part.value_or(as_entered)};
    }

    const FieldType type = field.field_type == FieldType::text ? FieldType::text : FieldType::number;
    const auto text = normalize_entry(entry, {type, static_cast<int>(field.value.width()), decimal_count(field, entry),
                                              field.right_justify, field.zero_fill});
    // The test of text comes first because the later operands dereference it.
    const bool valid = text && (field.allowed_values.empty() || is_allowed(*text, field.allowed_values)) &&
                       within_bounds(field, type, *text);
    return {valid ? Validity::valid : Validity::invalid, text.value_or(as_entered)};
}

}  // namespace jc
