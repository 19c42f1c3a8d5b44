// The header, frames, and the windows that tell the operator something and wait for a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/error.h"
#include "runtime/file_call_block.h"
#include "runtime/shared_common.h"

namespace jc {

struct Frame {
    int top;
    int left;
    int width;  // borders included
    int height;
};

// A frame in the middle of the rows between the header and the bottom line.
Frame centred_frame(int width, int height);

// Draws the border and blanks the inside, in the current colours, with texts set into the top and bottom edges.
void draw_frame(Screen& screen, const Frame& frame, std::string_view title = "", std::string_view footer = "");

// Paints rows 1 and 2 and leaves the cursor at the start of row 3.
void show_header(Screen& screen, const SharedCommon& common, Colors colors, int border_color);

// `text` broken at blanks into lines of at most `width` characters.
std::vector<std::string> fold(std::string_view text, std::size_t width);

// Shows `lines` in a window, a page at a time, until a key closes it; the screen is then as before.
void text_window(Console& console, Colors colors, std::string_view title, const std::vector<std::string>& lines);

enum class RecordMessage { changed_elsewhere = 1, changed_or_gone = 2, no_next_record = 3, no_previous_record = 4 };

void record_message(Console& console, RecordMessage message, Colors colors);

// Bright white on red whatever the site's colours, which may be the very thing that could not be read.
constexpr Colors error_colors{15, 4};

// Reports `error` with the last call on a data file.
void error_report(Console& console, const Error& error, const FileCallBlock& block, std::string_view station_id);

}  // namespace jc
