/*
 * Fills one field of a form: the flag bits become separate booleans, and the strings of the
 * options are moved into the members.
 */
#include "runtime/entry/field_spec.h"

#include <utility>

namespace jc {

// A length of 0 takes the whole width of `place`, so a 10-character value without the option is 10
// long on the screen.
FieldSpec::FieldSpec(FieldType type, Field place, int row, int column, unsigned flags, FieldOptions options)
    : page(options.page),
      field_type(type),
      length(options.length != 0 ? options.length : static_cast<int>(place.width())),
      row(row),
      column(column),
      required((flags & form_words::req) != 0),
      decimals(options.decimals),
      upper_case((flags & form_words::caps) != 0),
      zero_fill((flags & form_words::zero) != 0),
      right_justify((flags & form_words::right) != 0),
      computed((flags & form_words::calc) != 0),
      default_value(std::move(options.preset)),
      min_value(std::move(options.min)),
      max_value(std::move(options.max)),
      allowed_values(std::move(options.allowed)),
      value(place) {}

}  // namespace jc
