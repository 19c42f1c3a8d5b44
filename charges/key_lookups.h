// The names beside the client, job and category of a charge. Looking a code up is also the test that it may be
// charged: it is on file and, for a job, not closed, inactive or held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "charges/charge_file.h"

namespace jc {

// Which jobs a program refuses, and in what words.
struct JobStatusTexts {
    enum class Held { accepted, by_job_status, by_inactive_flag };

    std::string_view closed_statuses;
    std::string_view closed;
    std::string_view inactive;
    bool heeds_inactive_flag = false;
    Held held = Held::accepted;
};

// False for a job that may not be charged, whose description in the buffer is then replaced by the reason.
bool check_job_status(const JobRecord& job, const JobStatusTexts& texts);

// A job set for final billing can still be charged; the operator is told so on `row`.
struct FinalBillingWarning {
    int row = 0;  // 0: this program does not warn
    std::string_view text = "***Warning Job has been set for final billing. ";
    bool highlighted = true;  // in the message colours; otherwise in the normal ones
};

// While a record is entered it waits for a key; the caller clears the row.
void warn_of_final_billing(Display& screen, const FinalBillingWarning& warning, bool entering);

struct KeyLookupStyle {
    int name_column;
    int blank_to_column;  // how far a blank code clears its row
    std::size_t client_name_width = 32;
    std::size_t job_name_width = 32;
    JobStatusTexts job_texts;
    FinalBillingWarning final_billing;
};

class KeyLookups : ShellUser {
public:
    KeyLookups(Shell& shell, const KeyLookupStyle& style) : ShellUser(shell), style_(style) {}

    // Shows the name beside a key field; false when its code is refused. Any other field, and a blank code, pass.
    bool abentry_after_paint_field(int field);
    // The same for any other code, whose look-up `find` leaves its name, or a not-found text, in `name`.
    bool look_up_name(int field, bool (DataFiles::*find)(std::string_view), Field name);
    // The same for a reporting category; any code passes without professional reporting.
    bool look_up_report_category(int field);
    void show_name(int field, std::string_view name);
    // Blanks the three names up to `to_column`.
    void clear_names(int to_column = screen_columns);

    // The code lists of the client and the job, and of the category within its field's bounds.
    void list_codes(int field, HelpContext& context);

    // Set by a speculative job, and kept when another job is entered: the program clears it for each record.
    bool speculative_job = false;
    bool job_has_quotes = false;
    std::string category_gl_account;
    // While set, a job set for final billing does not wait for a key again.
    bool repainting = false;

private:
    bool look_up_job();

    KeyLookupStyle style_;
};

}  // namespace jc
