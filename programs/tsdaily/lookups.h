// The names behind the codes of a timesheet, the description's preview, and the code lists.
#pragma once

#include <string>
#include <string_view>

#include "charges/shorthand.h"
#include "programs/tsdaily/grid.h"

namespace jc::tsdaily {

class Lookups : ShellUser {
public:
    Lookups(Shell& shell, Grid& grid) : ShellUser(shell), grid_(grid) {}

    // Once, when the files are open and the control record is read.
    void load_settings();

    // Each shows the name and leaves the record in its file's buffer; false when the code may not be charged.
    bool look_up_employee();
    bool look_up_client(const GridLine& line);
    bool look_up_job(const GridLine& line);
    bool look_up_category(const GridLine& line);
    bool look_up_report_category(const GridLine& line);
    bool look_up_reason(const GridLine& line);

    void preview_description(const GridLine& line);
    void tsdaily_help_context(int field, HelpContext& context);

private:
    bool tsdaily_job_status();
    void tsdaily_show_preview(std::string_view text);

    Grid& grid_;
    Shorthand shorthand_{shell_};
    std::string time_category_from_;
    std::string time_category_to_;
};

}  // namespace jc::tsdaily
