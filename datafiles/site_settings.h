// The data directory's site.conf: `name = value` lines and `#` comments; a later line wins.
#pragma once

#include <string>
#include <string_view>

#include "runtime/colors.h"

namespace jc {

constexpr std::string_view site_settings_file = "site.conf";

struct SiteSettings {
    bool multi_user = true;
    bool job_cost_installed = true;
    bool prof_reporting_installed = true;
    bool gl_installed = true;
    bool vendor_file_installed = true;
    bool time_adjust_installed = true;
    bool estimating_installed = true;
    bool control_file_optional = false;
    bool hint_off = false;
    bool day_first = false;

    Colors header{15, 1};
    int header_border = 11;
    Colors window{15, 1};
    Colors text{7, 0};
    Colors field{0, 7};
    Colors message{14, 0};
    Colors prompt{11, 0};

    // Together they allow CTLMAIN to change a stored billing period.
    std::string support_operator_code = "742";
    std::string confirmation_word = "GO";

    // An unknown name or value is an error that names the line, but never repeats it: it may hold the word.
    static SiteSettings parse(std::string_view content, const std::string& path);
    // `data_path` ends in its separator. Throws when the file cannot be read.
    static SiteSettings read(const std::string& data_path);

    // The settings as the text of a site.conf.
    std::string to_text() const;
};

}  // namespace jc
