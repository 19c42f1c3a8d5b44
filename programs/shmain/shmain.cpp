/*
 * Maintains the short hand codes of JCSHAND and their translations. One record of the same file,
 * under delimiter_key, holds the delimiter in its translation; it is hidden from code entry and
 * searching and is changed only through the <F2> screen. Opening the files finds or creates that
 * record and copies its character to current_delimiter_, which the form shows in front of the
 * code. The form, the searches and the delimiter change all share one record buffer, so the order
 * of reads and writes matters.
 */
#include "programs/shmain/shmain.h"

#include "runtime/save_steps.h"
#include "shell/shell.h"

namespace jc {
namespace {

// These numbers follow the order of the field table in shmain_form.
constexpr int code_field = 1;
constexpr int translation_field = 2;
constexpr int offer_row = 20;
constexpr std::string_view delimiter_choices = "!@%^&*()_{}\\|></~";

constexpr const char* page_text = R"(







     Short hand code     __    translates to    _________________________
$$END)";

constexpr std::string_view delimiter_warning[] = {
    "-WARNING-   You should NOT change the delimiter if you have any",
    "            billing records with descriptions currently using",
    "            short hand codes.  If you do, those descriptions will",
    "            not be expanded correctly, since they use a different",
    "            delimiter.  This option is only provided to initially",
    "            change the default delimiter provided by Vanto.",
};

FormDefinition shmain_form(const ShorthandRecord& record) {
    using namespace form_words;
    return {"Billing Description Short Hand Codes",
            page_text,
            record.whole,
            {
                {text, record.shorthand_code, 10, 26, req | caps},
                {text, record.translation, 10, 49, req},
            }};
}

class ShMain : ShellUser {
public:
    explicit ShMain(Shell& shell) : ShellUser(shell) {}

    Hooks hooks() {
        return {
            .program_setup = [this] { return shmain_setup(); },
            .open_files = [this] { return shmain_open_files(); },
            .close_files = [this] { files_.jcshand_io(KeyedFileOp::close); },
            .event_hook = [this](HookEvent event) { return shmain_event_hook(event); },
            .after_field_add = [this](int field) { return shmain_reject_delimiter_key(field); },
            .search_filter = [this] { return accept_if(!on_delimiter_record()); },
            .after_field_change = [this](int field) { return shmain_reject_delimiter_key(field); },
            .main_file_op = [this](KeyedFileOp op) { return files_.jcshand_io(op); },
            .after_paint_field = [this](int field) { shmain_after_paint_field(field); },
        };
    }

private:
    HookStatus shmain_setup() {
        name_program("SHMAIN");
        shell_.events.hook_event = HookEvent::idle;
        return HookStatus::go_on;
    }

    HookStatus shmain_open_files() {
        files_.jcshand_io(KeyedFileOp::open);
        // Creates the record with "/" only if it is missing. If the insert is refused, the second
        // find loads the record another station made, so that its delimiter is used and not the
        // "/" set here.
        if (!files_.find_shorthand(ShorthandRecord::delimiter_key)) {
            record_.translation.set("/");
            // The insert is also refused when another station has just made the record, which serves as well.
            if (files_.jcshand_io(KeyedFileOp::insert) != FileStatus::ok &&
                !files_.find_shorthand(ShorthandRecord::delimiter_key)) {
                throw Error(ErrorNumber::no_delimiter_record, "The delimiter record of JCSHAND could not be created.");
            }
        }
        // By either route the buffer now holds the delimiter record.
        current_delimiter_ = record_.translation.letter();
        return HookStatus::go_on;
    }

    // The offer on the screen and the active <F2> key go together: idle sets both and an escaped
    // field removes both.
    HookStatus shmain_event_hook(HookEvent event) {
        if (event == HookEvent::program_key) {
            shmain_change_delimiter();
        } else if (event == HookEvent::field_escaped) {
            screen_.clear_row(offer_row);
            shell_.pass.program_keys.clear();
        } else if (event == HookEvent::idle) {
            screen_.color_normal();
            screen_.show_message_row(offer_row, "(Press <F2> to change the delimiter)");
            shell_.pass.program_keys = {keys::f2};
        }
        return HookStatus::go_on;
    }

    // Judges the code now in the shared buffer, whether it was just typed or just read by a
    // search.
    bool on_delimiter_record() const { return record_.shorthand_code == ShorthandRecord::delimiter_key; }

    HookStatus shmain_reject_delimiter_key(int field) const {
        // Only the code can collide with the delimiter record, so the other field is accepted
        // unchecked.
        return accept_if(field != code_field || !on_delimiter_record());
    }

    void shmain_after_paint_field(int field) {
        // The quotation marks are not part of the page text, so they are drawn again whenever the
        // code field is painted.
        if (field == code_field) shmain_draw_delimiter_quotes();
    }

    // Shows the code as it is typed in a description, and both fields between quotation marks.
    void shmain_draw_delimiter_quotes() {
        const FieldSpec& code = form_[code_field];
        const FieldSpec& translation = form_[translation_field];
        // The braces make a two-character string; with parentheses the first character would be
        // taken as a repeat count. The code starts at column 26, so the mark goes to column 24 and
        // the delimiter to 25.
        screen_.print_normal(code.row, code.column - 2, std::string{'"', current_delimiter_});
        for (const int column :
             {code.column + code.length, translation.column - 1, translation.column + translation.length}) {
            screen_.print_at(code.row, column, "\"");
        }
    }

    void shmain_change_delimiter() {
        if (!adding()) return;
        // The choices cover the whole screen, so the page is kept and put back afterwards.
        form_.save_page_screen(Form::window_slot);
        show_delimiter_choices();
        // Keys that are neither <Esc> nor in the list are ignored and the wait goes on.
        Key key = screen_.wait_any_key();
        while (key != keys::esc && !contains(delimiter_choices, key.letter())) key = screen_.wait_any_key();
        if (key != keys::esc) store_delimiter(key.letter());
        form_.restore_page_screen(Form::window_slot);
        // The restored page still shows the old delimiter, so this has to come after the restore.
        shmain_draw_delimiter_quotes();
    }

    void show_delimiter_choices() {
        constexpr int column = 7;
        screen_.clear_screen_with_header();
        // The six warning lines take rows 5 to 10, clear of the delimiter lines on rows 15 and 16.
        int row = 5;
        for (const std::string_view line : delimiter_warning) screen_.print_at(row++, column, line);
        screen_.print_at(15, column, "The current delimiter is     ");
        screen_.color_field();
        screen_.print(std::string(1, current_delimiter_));
        screen_.print_normal(16, column, "The available delimiters are ");
        screen_.color_field();
        screen_.print(delimiter_choices);
        screen_.color_normal();
        screen_.show_message_row(message_row, "Press the key to use as the new delimiter or <Esc> to leave unchanged.");
    }

    void store_delimiter(char delimiter) {
        // Must come before the find, which reads the delimiter record into the same buffer as the
        // entry in progress.
        const KeptRecord being_entered(files_.jcshand_io);
        if (!files_.find_shorthand(ShorthandRecord::delimiter_key)) {
            throw Error(ErrorNumber::required_file, "The delimiter record of JCSHAND could not be read.");
        }
        record_.translation.set(std::string(1, delimiter));
        bool rewritten = false;
        // The error is caught by reference and passed on with a bare throw, so the caller gets the
        // same object that tell_if_first_stored was given.
        try {
            rewritten = files_.jcshand_io(KeyedFileOp::update) == FileStatus::ok;
        } catch (Error& error) {
            tell_if_first_stored(error, "The delimiter was changed.", {}, "");
            throw;
        }
        // A status other than ok does not throw by itself, so it is turned into an error here.
        if (!rewritten) {
            throw Error(ErrorNumber::unexpected_state, "The delimiter record of JCSHAND could not be rewritten.");
        }
        // Set only after the rewrite has succeeded; on any error the form keeps showing the
        // delimiter that was in use.
        current_delimiter_ = delimiter;
    }

    const ShorthandRecord& record_ = files_.jcshand;
    char current_delimiter_ = ' ';
};

}  // namespace

Ending run_shmain(Platform& platform) {
    // The shell must outlive the program, whose members refer to it, and the program must outlive
    // the run, whose hooks point back to it.
    Shell shell(platform);
    ShMain program(shell);
    return shell.run(shmain_form(shell.station.files.jcshand), program.hooks());
}

}  // namespace jc
