/*
 * Offers the site's programs in a list, or starts one named on the command line, and hands each
 * the shared area it needs. A started program chains back to MENU, so the menu is not kept running
 * meanwhile: it ends, and a later `run_menu` without a request picks up from the shared area
 * handed back. Two bytes of the reserved block carry what must survive that trip, namely whether
 * to end at once and which line was highlighted. The site settings are read anew whenever a Menu
 * is made.
 */
#include "site/menu.h"

#include <algorithm>
#include <iterator>

#include "runtime/console.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "runtime/windows/windows.h"
#include "site/site_files.h"

namespace jc {
namespace {

// `option` becomes the shared area's run_option, which must not be empty, since a station's
// start-up refuses to run without it.
struct Choice {
    const char* program;
    const char* option;
    const char* description;
};

// The place in this table gives both the letter and the screen row: the first is A on row 5, the
// sixteenth P on row 20. More than nineteen entries would run into the prompt on row 24. RATEMAIN
// is listed twice, told apart by its option.
constexpr Choice choices[] = {
    {"TSJOB", "1", "Time charges by client and job"},
    {"TSDAILY", "1", "Daily timesheets by employee"},
    {"OPENTRY", "1", "Outside purchases"},
    {"MXENTRY", "1", "Miscellaneous expenses"},
    {"ABENTRY", "1", "Advance billing"},
    {"RTENTRY", "1", "Retainers"},
    {"ESENTRY", "1", "Estimates"},
    {"BHENTRY", "1", "Billing history"},
    {"APPMAIN", "1", "Approve jobs for billing"},
    {"CTLMAIN", "1", "Production control and letterhead"},
    {"RATEMAIN", "1", "Employee rates for a client or job"},
    {"RATEMAIN", "2", "Billing category defaults for a client or job"},
    {"TAXMAIN", "1", "Tax table"},
    {"SHMAIN", "1", "Shorthand codes"},
    {"MACRUN", "1", "Month-end run"},
    {"CATFRONT", "1", "Change billing categories"},
};
constexpr int choice_count = std::size(choices);

// Two bytes of SharedCommon's reserved range, which is the menu's to use, carry its state round the trip.
constexpr std::size_t end_on_return_at = 26;
// Both places must stay clear of bytes that programs use, as the block comes back with whatever
// they left in it.
constexpr std::size_t highlight_at = 27;

// Small letters pass too and are kept as typed. The length must be exact because the id overwrites
// three places in the control string.
void check_station_id(const std::string& id) {
    const auto usable = [](char c) { return is_digit(c) || (upper(c) >= 'A' && upper(c) <= 'Z'); };
    if (id.size() != 3 || !std::all_of(id.begin(), id.end(), usable)) {
        throw Error(ErrorNumber::bad_name, "A station id is three letters or digits, such as 001.");
    }
}

ControlString control_string_for(const SiteSettings& site, const std::string& station) {
    using enum ControlOption;
    // Starts at full length, so that the string passes the minimum that programs check at
    // start-up. The station id takes the second to fourth characters.
    ControlString options{blanks(ControlString::minimum_length).replace(1, 3, station)};
    const std::pair<ControlOption, int> codes[] = {
        {multi_user, site.multi_user ? 1 : 0},
        {header_fg, site.header.foreground},
        {header_bg, site.header.background},
        {header_border, site.header_border},
        {window_fg, site.window.foreground},
        {window_bg, site.window.background},
        {text_fg, site.text.foreground},
        {text_bg, site.text.background},
        {field_fg, site.field.foreground},
        {field_bg, site.field.background},
        {message_fg, site.message.foreground},
        {message_bg, site.message.background},
        {prompt_fg, site.prompt.foreground},
        {prompt_bg, site.prompt.background},
        {date_order, site.day_first ? 0 : 1},
        {call_kind, 0},
        {control_file_optional, site.control_file_optional ? '1' : '0'},
        // Some programs test this for "1" and others for code 0, so off is both "not 1" and 0.
        {estimating_installed, site.estimating_installed ? '1' : 0},
        {list_key, keys::f4.code},
        {list_key_2, keys::f8.code},
        {hot_key_1, keys::f12.code},
        {hot_key_2, keys::alt_c.code},
        {hint_off, site.hint_off ? 'X' : ' '},
        {options_flag_1, 0},
        {options_flag_2, 0},
    };
    // Values are stored as character codes, so 1 and '1' differ: `multi_user` is on as code 1,
    // `control_file_optional` as the digit "1".
    for (const auto& [option, code] : codes) options.set(option, code);
    return options;
}

// Reads the site's settings when constructed, so a site that cannot be read fails before anything
// is painted.
class Menu {
public:
    Menu(Platform& platform, const MenuRequest& request, int highlight)
        : platform_(platform), request_(request), site_(SiteSettings::read(request.data_path)), highlight_(highlight) {}

    void start_requested_program() {
        SharedCommon common = shared_common_for(site_, request_);
        // Tells the menu, when the program hands back to it, to end instead of showing the list
        // that was never asked for.
        common.block[end_on_return_at] = 1;
        // An error here is not caught, unlike one in `start`, as there is no list to return to.
        chain(platform_, request_.start, common);
    }

    void offer_programs() {
        for (;;) {
            paint();
            const Key key = console_.wait_any_key();
            const int by_letter = upper(key.letter()) - 'A';
            if (key == keys::esc) return;
            if (key == keys::down || key == keys::up) {
                // Moving up adds one less than the count instead of subtracting, so the sum is
                // never negative. With 16 choices, up from 0 gives 15 % 16 = 15, and down from 15
                // gives 16 % 16 = 0.
                highlight_ = (highlight_ + (key == keys::down ? 1 : choice_count - 1)) % choice_count;
            } else if (key == keys::enter || (by_letter >= 0 && by_letter < choice_count)) {
                if (key != keys::enter) highlight_ = by_letter;
                // False means the error has already been reported, so the loop paints the list
                // again and goes on.
                if (start(choices[highlight_])) return;
            } else {
                console_.beep();
            }
        }
    }

private:
    bool start(const Choice& choice) {
        SharedCommon common =
            shared_common_for(site_, {request_.data_path, request_.station_id, choice.program, choice.option});
        // Saved so that the list reopens on the same line after the trip.
        common.block[highlight_at] = static_cast<char>(highlight_);
        try {
            chain(platform_, choice.program, common);
            return true;
        } catch (const Error& error) {
            // The file block is left empty, because starting a program involves no data file.
            error_report(console_, error, {}, request_.station_id);
            return false;
        }
    }

    void paint() {
        console_.color(site_.text);
        console_.clear();
        show_header(console_, shared_common_for(site_, request_), site_.header, site_.header_border);
        for (int i = 0; i < choice_count; ++i) {
            const std::string letter{' ', static_cast<char>('A' + i), ' ', ' '};
            console_.color(i == highlight_ ? site_.field : site_.text);
            // Every line is 4 + 47 + 9 = 60 characters wide, so the highlight is an even bar from
            // column 11 to 70.
            console_.print_at(5 + i, 11, letter + padded(choices[i].description, 47) + padded(choices[i].program, 9));
        }
        console_.color(site_.prompt);
        console_.show_message_row(24, "Press a letter, or <Up>, <Down> and <Enter>.   <Esc>=Exit");
    }

    Platform& platform_;
    Console console_{platform_};
    MenuRequest request_;
    SiteSettings site_;
    int highlight_;
};

}  // namespace

MenuRequest parse_menu_arguments(const std::vector<std::string>& arguments) {
    MenuRequest request;
    bool option_given = false;
    const auto wrong = [](const std::string& why) { return Error(ErrorNumber::bad_input, why + "  See MENU --help."); };
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        // Moves the loop's own iterator on to the value, so the loop then steps past it. With
        // "--station 002" the next word looked at is the one after 002. A missing or empty value
        // is refused.
        const auto value = [&] {
            if (std::next(word) == arguments.end() || std::next(word)->empty()) throw wrong(*word + " needs a value.");
            return *++word;
        };
        if (*word == "--station") {
            request.station_id = value();
        } else if (*word == "--start") {
            request.start = value();
        } else if (*word == "--option") {
            request.option = value();
            option_given = true;
        } else if (word->starts_with('-') || !request.data_path.empty()) {
            throw wrong("\"" + *word + "\" is not understood.");
        } else {
            request.data_path = data_path_of(*word);
        }
    }
    // These checks wait for the end of the loop, so that the arguments may come in any order.
    if (request.data_path.empty()) throw wrong("The data directory is not named.");
    if (option_given && request.start.empty()) throw wrong("--option goes with --start.");
    check_station_id(request.station_id);
    return request;
}

SharedCommon shared_common_for(const SiteSettings& site, const MenuRequest& request) {
    // The installed flags hold -1 for yes and 0 for no.
    const auto flag = [](bool on) { return on ? -1 : 0; };
    // Naming MENU as return_program is what brings a program back here, since its set-up copies
    // that name to next_program.
    SharedCommon common{
        .run_option = request.option,
        .screen_title = "Job Cost and Billing",
        .program_name = "MENU",
        .next_program = "MENU",
        .data_path = request.data_path,
        .job_cost_installed = flag(site.job_cost_installed),
        .prof_reporting_installed = flag(site.prof_reporting_installed),
        .gl_installed = flag(site.gl_installed),
        .vendor_file_installed = flag(site.vendor_file_installed),
        .time_adjust_installed = flag(site.time_adjust_installed),
        .cursor_stop_line = 7,
        .cursor_start_line = 6,
        .cursor2_start_line = 0,
        .cursor2_stop_line = 7,
        .control_string = control_string_for(site, request.station_id),
        .return_program = "MENU",
        .window_colors = site.window,
        .text_colors = site.text,
        .field_colors = site.field,
    };
    // Has to follow the building of the control string, which sets the kind of call to 0. It
    // applies equally to a choice from the list and to --start.
    if (request.start == "MACRUN") common.control_string.set(ControlOption::call_kind, ControlString::month_end_call);
    return common;
}

Ending run_menu(Platform& platform, const std::optional<MenuRequest>& request) {
    // A request means a first start from the command line; without one, a program has just handed
    // back.
    if (request) {
        Menu menu(platform, *request, 0);
        if (request->start.empty()) {
            menu.offer_programs();
        } else {
            menu.start_requested_program();
        }
        return {};
    }
    const SharedCommon returned = SharedCommon::decode(platform.handed_over().value_or(""));
    if (returned.block[end_on_return_at] != 0) return {};
    const int highlight = static_cast<unsigned char>(returned.block[highlight_at]) % choice_count;
    // Only the data path and the station are taken back from the program; the rest of the shared
    // area is built afresh for the next choice.
    Menu(platform, {returned.data_path, returned.control_string.station_id()}, highlight).offer_programs();
    return {};
}

}  // namespace jc
