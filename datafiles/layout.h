// Record layouts are tables of fields laid over a record buffer. Every field is fixed-width text; the positions that
// a layout leaves out belong to the suite's other programs and are kept as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/field.h"
#include "runtime/text.h"

namespace jc {

struct Layout {
    explicit Layout(Field record) : whole(record) {}

    const Field whole;

protected:
    Field at(std::size_t position, std::size_t width) const { return whole.at(position, width); }
};

struct RecordBytes {
    std::string bytes;
};

// A layout with a buffer of its own, blank or holding `image`.
template <class RecordLayout>
class Record : private RecordBytes, public RecordLayout {
public:
    explicit Record(std::string_view image = "")
        : RecordBytes{padded(image, RecordLayout::length)}, RecordLayout(Field(bytes)) {}
    Record(const Record& other) : Record(other.whole.view()) {}
    Record& operator=(const Record&) = delete;
};

}  // namespace jc
