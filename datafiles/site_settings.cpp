/*
 * Turns the text of site.conf into a SiteSettings and back through one table, whose rows are bound
 * by reference to the members of the object they were built for. Parsing starts from the defaults
 * and hands the value on each line to the row of that name, which stores it and says whether it is
 * usable. Writing walks the same table, so both directions share their names and forms of value.
 * The object must outlive its table, and a new setting needs a row there to be read or written at
 * all.
 */
#include "datafiles/site_settings.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sstream>
#include <vector>

#include "runtime/error.h"
#include "runtime/plain_file.h"
#include "runtime/text.h"

namespace jc {
namespace {

// One row of the table: how a setting is named, written, described and stored.
struct Setting {
    std::string name;
    // The text of the member when the row was built. take() changes the member but not this, so
    // writing needs a newly built table.
    std::string value;
    // Completes the message "name must be ...", so it is worded to follow those words.
    std::string expected;
    std::function<bool(std::string_view)> take;  // false for a value it cannot use
    std::string comment;                         // begins a group in the file
};

// Case counts: "Yes" is neither word and is refused. A refused value has already set the flag to
// false, which does no harm in parse() because it throws and drops the object.
Setting choice(std::string name, bool& flag, const std::string& on, const std::string& off, std::string comment) {
    // The flag is held by reference, as it is what gets set. The two words are copied, since the
    // caller's strings may be gone when take() runs.
    const auto take = [&flag, on, off](std::string_view value) {
        flag = value == on;
        return flag || value == off;
    };
    return {std::move(name), flag ? on : off, on + " or " + off, take, std::move(comment)};
}

Setting yes_no(std::string name, bool& flag, std::string comment = "") {
    return choice(std::move(name), flag, "yes", "no", std::move(comment));
}

Setting color(std::string name, int& code, std::string comment = "") {
    // Must be read before the name is moved into the row. Backgrounds stop at 15 and the rest,
    // header_border included, at 31, because the blinking colors from 16 up are for foregrounds.
    const int highest = name.ends_with("_bg") ? 15 : 31;
    const auto take = [&code, highest](std::string_view value) {
        code = whole_value(value);
        // The digits test is what refuses "-1", which the upper limit alone would let through.
        return !value.empty() && all_digits(value) && code <= highest;
    };
    return {std::move(name), std::to_string(code), "a number from 0 to " + std::to_string(highest), take,
            std::move(comment)};
}

Setting word(std::string name, std::string& text, std::string comment = "") {
    // The length is fixed when the row is built, from the text held then. With the defaults "742"
    // and "GO" that asks for 3 and 2 characters, and changing a default to another length changes
    // what a site.conf must give.
    const auto take = [&text, length = text.size()](std::string_view value) {
        text = value;
        return value.size() == length;
    };
    return {std::move(name), text, std::to_string(text.size()) + " characters", take, std::move(comment)};
}

// The order of the rows is the order in the written file, and a row with a comment opens a group
// that runs on to the next such row.
std::vector<Setting> table(SiteSettings& site) {
    return {
        yes_no("multi_user", site.multi_user, "Do several stations share these files?  yes or no."),
        yes_no("job_cost_installed", site.job_cost_installed,
               "The modules of the suite that this site has: yes or no for each."),
        yes_no("prof_reporting_installed", site.prof_reporting_installed),
        yes_no("gl_installed", site.gl_installed),
        yes_no("vendor_file_installed", site.vendor_file_installed),
        yes_no("time_adjust_installed", site.time_adjust_installed),
        yes_no("estimating_installed", site.estimating_installed),
        yes_no("control_file_optional", site.control_file_optional,
               "Use JCCONTRL even without the job-cost files?  yes or no."),
        yes_no("hint_off", site.hint_off, "Leave out the hints on the bottom row?  yes or no."),
        choice("date_order", site.day_first, "dmy", "mdy", "How dates are typed and shown: mdy or dmy."),
        color("header_fg", site.header.foreground,
              "0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 white; add 8 for bright, 16 for a "
              "blinking fg."),
        color("header_bg", site.header.background),
        color("header_border", site.header_border),
        color("window_fg", site.window.foreground),
        color("window_bg", site.window.background),
        color("text_fg", site.text.foreground),
        color("text_bg", site.text.background),
        color("field_fg", site.field.foreground),
        color("field_bg", site.field.background),
        color("message_fg", site.message.foreground),
        color("message_bg", site.message.background),
        color("prompt_fg", site.prompt.foreground),
        color("prompt_bg", site.prompt.background),
        word("support_operator_code", site.support_operator_code,
             "The station that may change a stored billing period: its id, three letters or digits.  Choose your own."),
        word("confirmation_word", site.confirmation_word,
             "The word typed there to allow the change: two letters or digits, in either case.  Choose your own."),
    };
}

}  // namespace

SiteSettings SiteSettings::parse(std::string_view content, const std::string& path) {
    SiteSettings site;
    // Built before a line is read, because word() takes its lengths from the defaults.
    const std::vector<Setting> settings = table(site);
    std::istringstream lines{std::string(content)};
    int line_number = 0;
    // Holds line_number by reference, so this one lambda names whichever line is being read when
    // it is called.
    const auto problem = [&](const std::string& what) {
        return Error(ErrorNumber::bad_input, path + ", line " + std::to_string(line_number) + ": " + what + ".");
    };
    // getline() leaves the '\r' of a DOS line end in place. As a blank it is trimmed away with the
    // others, where "yes\r" would be refused.
    const auto tab_or_cr = [](char c) { return c == '\t' || c == '\r'; };
    for (std::string line; std::getline(lines, line);) {
        ++line_number;
        std::replace_if(line.begin(), line.end(), tab_or_cr, ' ');
        // Without a '#', find() gives npos and substr() keeps the whole line. The cut comes before
        // the value is looked at, so a value cannot contain a '#'.
        const std::string_view text = trim(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;
        // The first '=' divides the line, and later ones belong to the value. Nothing after it
        // gives an empty value, which the row itself refuses.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) throw problem("expected name = value");
        const auto setting = std::find_if(settings.begin(), settings.end(), [&](const Setting& known) {
            return known.name == trim(text.substr(0, equals));
        });
        if (setting == settings.end()) throw problem("there is no such setting");
        if (!setting->take(trim(text.substr(equals + 1))))
            throw problem(setting->name + " must be " + setting->expected);
    }
    site.confirmation_word = upper(site.confirmation_word);  // as what the operator types will be
    return site;
}

SiteSettings SiteSettings::read(const std::string& data_path) {
    const std::string path = data_path + std::string(site_settings_file);
    const auto content = read_whole_file(path);
    // Any failure other than denied access is reported as a missing file.
    if (!content) throw file_error(path, file_check(path) == FileCheck::access_denied ? EACCES : ENOENT);
    return parse(*content, path);
}

std::string SiteSettings::to_text() const {
    // table() needs members it can write to, so a const object lends it a copy. No take() is
    // called here, and the copy keeps its values.
    SiteSettings copy = *this;
    std::string content = "# The settings of this site.  A later line wins.\n";
    for (const Setting& setting : table(copy)) {
        if (!setting.comment.empty()) content += "\n# " + setting.comment + "\n";
        content += setting.name + " = " + setting.value + "\n";
    }
    return content;
}

}  // namespace jc
