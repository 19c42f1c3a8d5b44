// Finding records: the entry of the criteria, and stepping through the main file to the next record that meets them.
#pragma once

#include <string>
#include <vector>

#include "runtime/entry/search_steps.h"
#include "shell/field_pass.h"
#include "shell/main_file.h"

namespace jc {

enum class SearchState { searching = 0, found = 1, not_found = 2, stopped = 3 };

class Search {
public:
    Search(Station& station, const Hooks& hooks, Form& form, FieldPass& pass, MainFile& main_file)
        : station_(station), hooks_(hooks), form_(form), pass_(pass), main_file_(main_file) {}

    // Takes the criteria and starts the search; false when the operator or a hook dropped it.
    bool enter_search();
    // Steps in `search_direction` until a record matches, none is left, or the operator presses Esc.
    SearchState search_loop();
    // Whether the record just read lies within the keys that the search covers; browsing covers them all.
    bool is_in_range();

    // A field's criterion, which its value must contain; empty for none.
    std::string& search_text(int field) { return search_text_.at(field - 1); }

    int search_field_count = 0;  // above 0: the next search asks only so many fields
    SearchDirection search_direction = SearchDirection::from_key;
    bool browse_all = false;  // F7 and F8: every record is a candidate, whatever its key and values

private:
    bool meets_criteria(const std::vector<int>& fields_asked);

    Station& station_;
    const Hooks& hooks_;
    Form& form_;
    FieldPass& pass_;
    MainFile& main_file_;
    std::vector<std::string> search_text_;
    std::string capitals_;  // reused from record to record
};

}  // namespace jc
