// Adding records, and changing, deleting and stepping from the one shown.
//
// Other stations work on the same file. A write goes through only while the stored record is the one the operator
// was shown; otherwise they are told, and shown what is there now.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/search.h"

namespace jc {

constexpr std::string_view duplicate_record_text =
    "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.";

class RecordOperations {
public:
    struct Collaborators {
        Display& display;
        const Hooks& hooks;
        Events& events;
        Form& form;
        FieldPass& pass;
        MainFile& main_file;
        Search& search;
        RecordMode& record_mode;
    };

    explicit RecordOperations(Collaborators with) : with_(with) {}

    // Offers one fresh record after another until Esc.
    void add_records();

    // These leave `record_mode` at search while a record is still shown, and at none otherwise.
    void change_record();
    void delete_record();
    void step_record(SearchDirection step_direction);

    // The change of a program that maintains just one record; it ends with the first successful write, or with Esc or
    // a write that failed, which the operator is told of. A record that is not `stored` yet is inserted by that write.
    void change_single_record(bool stored);

    // The record as it was when the change or delete began. A hook that rewrites it by itself renews these.
    SavedPosition start_position;
    std::string old_key;
    std::string old_record;

private:
    enum class Written { done, again, changed_elsewhere, failed };

    bool enter_record();
    bool insert_record();
    void report_duplicate();
    void report_gone();
    bool show_record_stored_meanwhile();
    bool begin_change();
    Written update_record();
    bool confirm_delete();
    bool recheck_starting_record();
    Written write_with_retry(KeyedFileOp write_op);
    void reposition();
    bool stand_where_the_search_began();

    Collaborators with_;
    std::optional<SavedPosition> neighbour_position_;
};

}  // namespace jc
