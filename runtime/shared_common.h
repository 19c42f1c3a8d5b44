// What the suite's programs hand to each other when one starts the next. docs/formats.md gives its travelling form.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "runtime/colors.h"

namespace jc {

// The positions of the site options, counted from 1.
enum class ControlOption {
    multi_user = 1,
    station_id = 2,
    header_fg = 62,
    header_bg = 63,
    window_fg = 64,
    window_bg = 65,
    header_border = 66,
    text_fg = 67,
    text_bg = 68,
    field_fg = 69,
    field_bg = 70,
    message_fg = 71,
    message_bg = 72,
    prompt_fg = 73,
    prompt_bg = 74,
    date_order = 106,
    call_kind = 160,
    control_file_optional = 161,
    estimating_installed = 165,
    list_key = 174,
    hot_key_1 = 175,
    hot_key_2 = 176,
    list_key_2 = 177,
    hint_off = 180,
    options_flag_1 = 300,
    options_flag_2 = 301,
};

// The site options, one character each, as the menu wrote them.
struct ControlString {
    static constexpr std::size_t minimum_length = 301;
    static constexpr int month_end_call = 2;

    std::string text;

    // The character's code; 0 past the end of a string that is too short.
    int code(ControlOption option) const;
    void set(ControlOption option, int code);

    bool multi_user() const { return code(ControlOption::multi_user) != 0; }
    bool day_first() const { return code(ControlOption::date_order) == 0; }
    bool hint_off() const { return code(ControlOption::hint_off) == 'X'; }
    std::string station_id() const;
    Colors colors(ControlOption foreground, ControlOption background) const;
};

struct SharedCommon {
    static constexpr std::size_t block_length = 870;
    static constexpr std::size_t create_spec_length = 256;

    std::string run_option;
    std::string screen_title;
    std::string program_name;
    std::string next_program;
    std::string data_path;
    int job_cost_installed = 0;
    int prof_reporting_installed = 0;
    int gl_installed = 0;
    int vendor_file_installed = 0;
    int time_adjust_installed = 0;
    int cursor_stop_line = 0;
    int cursor_start_line = 0;
    int cursor2_start_line = 0;
    int cursor2_stop_line = 0;
    ControlString control_string;
    std::string return_program;
    Colors window_colors;
    Colors text_colors;
    Colors field_colors;
    std::string create_spec = std::string(create_spec_length, '\0');

    // The block as received, and the texts of slots that other programs keep in its reserved ranges. Both are
    // passed on as they came, apart from the items above.
    std::string block = std::string(block_length, '\0');
    std::map<std::size_t, std::string> reserved_texts;

    // Clears one element of `file_open_flags`.
    void clear_file_open_flag(int file_number);

    std::string encode() const;
    // Throws when `encoded` is short or damaged.
    static SharedCommon decode(std::string_view encoded);
};

}  // namespace jc
