/*
 * Turns the fields of a form into search criteria, and tells a running search which file operation
 * comes next. The caller keeps the direction and passes it to every step; a starting direction is
 * used once and then replaced by plain forward or backward.
 */
#include "runtime/entry/search_steps.h"

#include "runtime/text.h"

namespace jc {
namespace {

// A search that ends sooner than this neither flashes its message nor looks at the keys typed ahead.
constexpr std::chrono::milliseconds look_interval{25};

}  // namespace

std::vector<std::string> build_search_key(const FieldTable& fields) {
    std::vector<std::string> search_text;
    for (const FieldSpec& field : fields) {
        // A clock field still adds an empty element, so element n - 1 remains the criterion of
        // field n.
        search_text.push_back(is_clock(field.field_type) ? "" : upper(trim_right(field.value)));
    }
    return search_text;
}

SearchSteps::SearchSteps(Console& console) : console_(console), next_look_(console.timer() + look_interval) {}

std::optional<KeyedFileOp> SearchSteps::search_step(SearchDirection& direction) {
    if (const auto now = console_.timer(); now >= next_look_) {
        // Counted from this look, not from when it was due, so a slow file call is not followed by
        // a burst of looks.
        next_look_ = now + look_interval;
        console_.show();
        if (console_.take_typed_esc()) return std::nullopt;
    }
    switch (direction) {
        case SearchDirection::forward: return KeyedFileOp::get_next;
        case SearchDirection::backward: return KeyedFileOp::get_previous;
        case SearchDirection::from_key: direction = SearchDirection::forward; return KeyedFileOp::get_ge;
        case SearchDirection::current_or_next:
            direction = SearchDirection::forward;
            return KeyedFileOp::get_current_or_next;
        case SearchDirection::current_or_previous:
            direction = SearchDirection::backward;
            return KeyedFileOp::get_current_or_previous;
    }
    // Reached only with a value outside the enumeration; the search then ends as it does after an
    // Esc.
    return std::nullopt;
}

}  // namespace jc
