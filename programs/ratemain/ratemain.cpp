/*
 * Runs rate maintenance by giving the shell a set of hooks. Setup picks the mode and builds the
 * form, opening the files loads the category ranges, and the field hooks then pass entries to
 * FieldRules and Lookups. Before a write the record gets its type from what was filled in, and
 * that type chooses the key for the duplicate check. The check is made again under a lock at the
 * write itself.
 */
#include "programs/ratemain/ratemain.h"

#include <cstdlib>

#include "charges/messages.h"
#include "programs/ratemain/field_rules.h"

namespace jc::ratemain {
namespace {

class RateMain : ShellUser {
public:
    explicit RateMain(Shell& shell) : ShellUser(shell) {}

    // The hooks hold this object's address, so it must outlive the shell's run. Adding and
    // changing share the same field rules, while painting shows the names and ignores whether the
    // code was found.
    Hooks hooks() {
        return {
            .program_setup = [this] { return ratemain_setup(); },
            .open_files = [this] { return ratemain_open_files(); },
            .close_files = [this] { open_or_close_files(KeyedFileOp::close); },
            .event_hook = [this](HookEvent event) { return ratemain_event_hook(event); },
            .after_field_add = [this](int field) { return rules_.ratemain_field_rules(field); },
            .before_insert = [this] { return before_write(); },
            .search_setup = [this] { return start_record(); },
            .search_filter = [this] { return ratemain_search_filter(); },
            .before_change = [this] { return start_record(); },
            .after_field_change = [this](int field) { return rules_.ratemain_field_rules(field); },
            .before_update = [this] { return before_write(); },
            .main_file_op = [this](KeyedFileOp op) { return ratemain_main_file_op(op); },
            .help_context = [this](int field, HelpContext& context) { lookups_.ratemain_help_context(field, context); },
            .after_paint_field = [this](int field) { lookups_.ratemain_after_paint_field(field); },
        };
    }

private:
    HookStatus ratemain_setup() {
        // Setup is called twice: the first pass chooses the mode and defines the form, and the
        // second must not do so again.
        if (shell_.second_setup_pass) {
            form_.last_page = 0;  // the other mode's text is no page to turn to
        } else {
            ratemain_select_mode();
        }
        shell_.events.hook_event = HookEvent::idle;
        shell_.second_setup_pass = true;
        return HookStatus::go_on;
    }

    void ratemain_select_mode() {
        const int option = whole_value(common_.run_option);
        // Named first, so that a start that is refused still returns to the caller.
        name_program("JCDRATE" + std::to_string(std::llabs(option)).substr(0, 1));
        // The cast comes before the check, which is sound because the enum can hold any int.
        // Option 3 becomes a value that equals neither mode and is refused.
        rate_mode_ = static_cast<RateMode>(option);
        if (rate_mode_ != RateMode::employee_rates && rate_mode_ != RateMode::category_defaults) {
            throw Error(ErrorNumber::unexpected_state,
                        "Rate maintenance needs option 1 (employee rates) or 2 (category defaults).");
        }
        if (common_.job_cost_installed == 0) {
            throw Error(ErrorNumber::job_cost_not_installed, "Rates cannot be kept without the job-cost module.");
        }
        // Filled in place, because lookups_ and rules_ already hold references to this member.
        roles_ = field_roles(rate_mode_);
        form_.define(ratemain_form(rate_mode_, record_));
        // By now the option is 1 or 2, which is also the number of the page text.
        form_.page_text_override = option;
    }

    void open_or_close_files(KeyedFileOp op) {
        DataFiles::apply(op,
                         {files_.jcrates_io, files_.client_io, files_.job_io, files_.billcat_io, files_.employee_io});
    }

    HookStatus ratemain_open_files() {
        open_or_close_files(KeyedFileOp::open);
        // Must be done before the first category is entered, as check_rate_category compares it
        // with these ranges.
        lookups_.load_category_ranges();
        return HookStatus::go_on;
    }

    HookStatus ratemain_event_hook(HookEvent event) {
        return event == HookEvent::idle ? start_record() : HookStatus::go_on;
    }

    HookStatus start_record() {
        // The record before may have left fields closed or a status required.
        rules_.reset_rate_fields();
        return HookStatus::go_on;
    }

    bool keeps_employee_rates() const { return rate_mode_ == RateMode::employee_rates; }

    FileStatus ratemain_main_file_op(KeyedFileOp op) {
        if (op != KeyedFileOp::insert && op != KeyedFileOp::update) return on_main_key(op);
        // Another station may have stored the same rate since the duplicate check, so writers take turns and look
        // again.
        const FileLock turn(files_.locks, files_.jcrates_io.file_name(), LockKind::write);
        // The lock is held until the function returns, so it covers both the second look and the
        // write. Taking it for the write alone would let another station store a twin in between.
        return has_twin() ? FileStatus::duplicate_key : on_main_key(op);
    }

    // The key that includes the job, on which a client's rates for all jobs come before those for single ones.
    FileStatus on_main_key(KeyedFileOp op) {
        using enum RateRecordType;
        return files_.jcrates_io(op, rate_key_number(keeps_employee_rates() ? job_employee : job_category));
    }

    HookStatus ratemain_search_filter() const {
        using enum RateRecordType;
        const Field type = record_.rate_record_type;
        // Both modes keep their records in one file, so a search must pass over those of the other
        // mode.
        if (keeps_employee_rates()) return accept_if(type == client_employee || type == job_employee);
        return accept_if(type == client_category || type == job_category || type == job_category_status);
    }

    RateRecordType ratemain_record_type() const {
        using enum RateRecordType;
        const bool for_all_jobs = record_.job_number.is_blank();
        if (keeps_employee_rates()) return for_all_jobs ? client_employee : job_employee;
        // Tested before the job, since a record with a status also has a job. In category mode,
        // job 0123 with a status is job_category_status, job 0123 with rates is job_category, and
        // rates without a job are client_category.
        if (!record_.default_status.is_blank()) return job_category_status;
        return for_all_jobs ? client_category : job_category;
    }

    HookStatus before_write() {
        // Worked out afresh at each write, because a change can alter the type: filling in a blank
        // job turns client_employee into job_employee.
        record_.rate_record_type.set(ratemain_record_type());
        return check_duplicate_rate();
    }

    // The file itself takes duplicates, since each type is unique on a different key.
    HookStatus check_duplicate_rate() {
        if (!has_twin()) return HookStatus::go_on;
        show_duplicate_message(screen_);
        return HookStatus::refuse;
    }

    bool has_twin() {
        // Made before the read, which moves the file's position to the record it finds.
        const KeptRecord in_hand(files_.jcrates_io);
        if (files_.jcrates_io(KeyedFileOp::get_equal, rate_key_number(ratemain_record_type())) != FileStatus::ok) {
            return false;
        }
        // When adding, a match is a twin. When updating, the match may be the record itself: with
        // the record in hand at position 120, a match at 120 is no twin but one at 87 is.
        return adding() || files_.block.record_position != in_hand.position();
    }

    const RateRecord& record_ = files_.jcrates;
    RateMode rate_mode_ = RateMode::employee_rates;
    // Declared ahead of lookups_ and rules_, which are built with references to it; rules_ in turn
    // needs lookups_.
    FieldRoles roles_;
    Lookups lookups_{shell_, roles_};
    FieldRules rules_{shell_, roles_, lookups_};
};

}  // namespace
}  // namespace jc::ratemain

jc::Ending jc::run_ratemain(Platform& platform) {
    Shell shell(platform);
    ratemain::RateMain program(shell);
    return shell.run({}, program.hooks());  // the form waits for the mode, which comes with the start-up
}
