/*
 * Cuts windows out of a record and stores text in them at a fixed width, without ever changing the
 * size of the text they point into.
 */
#include "runtime/field.h"

#include <algorithm>
#include <cstring>

#include "runtime/error.h"
#include "runtime/text.h"

namespace jc {

Field Field::at(std::size_t position, std::size_t width) const {
    // In a record of 12, at(11, 2) ends at 12 and passes, while at(12, 2) would end at 13 and
    // throws.
    if (position < 1 || position - 1 + width > width_) {
        throw Error(ErrorNumber::bad_call, "A field lies outside its record.");
    }
    Field window;
    window.data_ = data_ + position - 1;
    window.width_ = width;
    return window;
}

double Field::number() const {
    return number_value(view());
}

bool Field::is_blank() const {
    return fn_is_blank(view());
}

void Field::set(std::string_view value) const {
    const std::size_t kept = std::min(value.size(), width_);
    if (kept > 0) std::memmove(data_, value.data(), kept);  // the value may be a window onto the same record
    std::fill(data_ + kept, data_ + width_, ' ');
}

bool Field::set_right(std::string_view value) const {
    // In a width of 2, "7" is stored as " 7", while "123" leaves two blanks and returns false.
    const bool fits = value.size() <= width_;
    set(fits ? blanks(width_ - value.size()).append(value) : "");
    return fits;
}

}  // namespace jc
