/*
 * Turns the operator's entries into criteria and walks the main file to the next record that meets
 * them. enter_search fills the criteria and starts the file search; search_loop then steps in the
 * direction its caller has set. A key out of range ends the walk, whereas a missed criterion or a
 * refusing filter only moves it on.
 */
#include "shell/search.h"

#include <algorithm>
#include <utility>

namespace jc {

bool Search::enter_search() {
    form_.record_buffer().blank();  // so that nothing left by an earlier record gets into the key
    for (const FieldSpec& field : form_.fields()) field.value.blank();
    if (hooks_.search_setup() != HookStatus::go_on) return false;

    // The exchange puts the limit back to 0, so it holds for one search and the next asks for
    // every field again.
    const int asked = search_field_count > 0 ? std::exchange(search_field_count, 0) : form_.field_count();
    if (!pass_.enter_fields("Enter search info & press <F9>.", asked)) return false;
    search_text_ = build_search_key(form_.fields());
    main_file_.perform(KeyedFileOp::search_start);
    return hooks_.search_started() == HookStatus::go_on;
}

SearchState Search::search_loop() {
    station_.display.show_prompt_line("Now searching.  Press <Esc> to stop searching.");
    // Without its module the main file answers "done" to every step and never comes to an end.
    station_.files.block.record_position = 0;

    std::vector<int> fields_asked;
    for (int field = 1; field <= std::ssize(search_text_) && !browse_all; ++field) {
        if (!search_text(field).empty()) fields_asked.push_back(field);
    }
    const FileCallBlock& block = station_.files.block;
    const ReadAhead read_ahead(station_.files.service);
    SearchSteps steps(station_.display);
    while (const auto op = steps.search_step(search_direction)) {
        if (!main_file_.succeeds(*op) || block.record_position == 0) return SearchState::not_found;
        if (!is_in_range()) return SearchState::not_found;
        if (meets_criteria(fields_asked) && hooks_.search_filter() != HookStatus::refuse) return SearchState::found;
    }
    // The steps run out only when the operator stops the search.
    return SearchState::stopped;
}

bool Search::is_in_range() {
    // The key must begin with the search key: for B, the key B2 is in range and AB is not.
    return browse_all || main_file_.fetch_key().starts_with(station_.files.block.search_key);
}

bool Search::meets_criteria(const std::vector<int>& fields_asked) {
    return std::all_of(fields_asked.begin(), fields_asked.end(), [this](int field) {
        capitals_ = form_.field_value(field).view();
        for (char& c : capitals_) c = upper(c);
        return contains(capitals_, search_text(field));
    });
}

}  // namespace jc
