/*
 * Edits the whole tax table as a form run by the shell, which calls back through hooks. A
 * get_first loads the rows, typing changes them in place, the field rules check them, and an
 * update writes them once the check for gaps has passed. The form's fields and the table share the
 * same row records, so the program object has to live as long as the shell runs.
 */
#include "programs/taxmain/taxmain.h"

#include "programs/taxmain/tax_table.h"

namespace jc::taxmain {
namespace {

// The table's eighteen rows fill screen rows 5 to 22, so this is the first one below them.
constexpr int note_row = 23;

class TaxMain : ShellUser {
public:
    explicit TaxMain(Shell& shell) : ShellUser(shell) {}

    FormDefinition form() const { return taxmain_form(table_.rows()); }

    // The hooks capture `this`, so the object must stay in place while they are in use. Painting a
    // field ignores whether the account was found; the field rules refuse on it.
    Hooks hooks() {
        return {
            .program_setup = [this] { return taxmain_setup(); },
            .open_files = [this] { return taxmain_open_files(); },
            .close_files = [this] { open_or_close_files(KeyedFileOp::close); },
            .after_field_change = [this](int field) { return taxmain_field_rules(field); },
            .before_update = [this] { return taxmain_before_update(); },
            .main_file_op = [this](KeyedFileOp op) { return taxmain_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { taxmain_help_context(field, context); },
            .after_paint_field = [this](int field) { taxmain_after_paint_field(field); },
        };
    }

private:
    HookStatus taxmain_setup() {
        name_program("TAXMAIN");
        shell_.single_record_mode = true;
        return HookStatus::go_on;
    }

    // One list serves opening and closing, so a file added here gets both.
    void open_or_close_files(KeyedFileOp op) {
        DataFiles::apply(op, {files_.jctax_io, files_.glacctnn_io, files_.wtcat_io, files_.billcat_io});
    }

    HookStatus taxmain_open_files() {
        open_or_close_files(KeyedFileOp::open);
        return HookStatus::go_on;
    }

    // To the shell the table is one record that is always there, and its update is the table's save.
    FileStatus taxmain_main_file_op(KeyedFileOp op) {
        // Loading blanks the rows first, so anything typed and not yet saved is lost here.
        if (op == KeyedFileOp::get_first) table_.load();
        if (op == KeyedFileOp::update) return table_.save();
        return FileStatus::ok;
    }

    HookStatus taxmain_before_update() {
        // With A filled, B blank and something typed in C, the gap is row 1 and the cursor goes to
        // field 4, B's description. Unchanged taxes below a gap do not count.
        if (const auto gap = table_.gap_above_changes()) {
            complain("Fill the rows from A down without a gap.  Press <Esc>.");
            screen_.clear_row(note_row);
            shell_.pass.start_field = field_at(*gap, Column::description);
            return HookStatus::refuse;
        }
        return HookStatus::go_on;
    }

    HookStatus taxmain_field_rules(int field) {
        const Field value = form_.field_value(field);
        switch (column_of(field)) {
            // A blank description lifts both requirements, so that a row can be emptied.
            case Column::description: require_account_and_rate(row_of(field), !value.is_blank()); break;
            case Column::gl_number: return accept_if(taxmain_after_paint_field(field));
            case Column::rate: break;
            case Column::subject: return check_subject_letters(row_of(field), trim(value));
        }
        return HookStatus::go_on;
    }

    void require_account_and_rate(int row, bool required) {
        // Without the general ledger the account may stay blank; the rate is needed either way.
        form_[field_at(row, Column::gl_number)].required = required && common_.gl_installed != 0;
        form_[field_at(row, Column::rate)].required = required;
    }

    HookStatus check_subject_letters(int row, std::string_view letters) {
        HookStatus verdict = HookStatus::go_on;
        // The loop goes on after a wrong letter, so each gets its own message: SC in row C brings
        // two, for S as outside A to R and for C as the row itself. Letters of rows still blank
        // are accepted.
        for (const char letter : letters) {
            if (!contains(tax_letters, letter)) {
                complain("You Must use one the letters " + std::string(tax_letters) + " Press Esc.");
                verdict = HookStatus::refuse_quietly;
            } else if (letter == tax_letters[row]) {
                complain(std::string("You can not use ") + letter + " in this row. Press Esc");
                verdict = HookStatus::refuse_quietly;
            }
        }
        return verdict;
    }

    // Names the account of a G/L number; false when that is not on file.
    bool taxmain_after_paint_field(int field) {
        const std::string account = form_.field_value(field).text();
        // Other columns and a blank account pass, which lets an optional account stay empty.
        if (column_of(field) != Column::gl_number || fn_is_blank(account)) return true;
        // The lookup must come before the message, which takes the name from the GLACCTNN record.
        const bool on_file = files_.find_gl_account(account);
        taxmain_show_message(account + "= " +
                             (files_.glacctnn_io.skipped() ? "" : files_.glacctnn.gl_account_name.text()));
        return on_file;
    }

    void taxmain_help_context(int field, HelpContext& context) {
        if (column_of(field) != Column::gl_number) return;
        context.lookup_file = &files_.glacctnn_io;
        // All rows share the topic of row A's account, field 2.
        context.help_topic = field_at(0, Column::gl_number);
    }

    void taxmain_show_message(std::string_view text) {
        screen_.clear_row(note_row);
        screen_.color_prompt();
        screen_.show_message_row(note_row, text);
    }

    void complain(std::string_view text) {
        screen_.beep();
        taxmain_show_message(text);
        // Keys typed ahead are dropped, or they could answer the message before it is read. The
        // text stays on its row afterwards.
        screen_.flush_keyboard();
        screen_.wait_enter_or_esc();
    }

    // The base class is initialised before this member, so `shell_` is ready to be passed on.
    TaxTable table_{shell_};
};

}  // namespace
}  // namespace jc::taxmain

jc::Ending jc::run_taxmain(Platform& platform) {
    Shell shell(platform);
    taxmain::TaxMain program(shell);
    return shell.run(program.form(), program.hooks());
}
