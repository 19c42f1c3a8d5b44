/*
 * Draws the frames, the header and the message windows that other windows build on. centred_frame
 * works out the place, draw_frame draws the border with a blank inside, and text_window folds its
 * lines and shows them there page by page. record_message and error_report put their lines
 * together, beep and hand them to text_window. Widths are counted in bytes, so captions and lines
 * must already be in the code page.
 */
#include "runtime/windows/windows.h"

#include <algorithm>

#include "runtime/code_page.h"
#include "runtime/text.h"

namespace jc {
namespace {

constexpr char double_rule = '\xCD';
constexpr std::size_t window_text_width = 72;
constexpr int window_text_rows = 18;

std::string edge(std::string_view corners, std::string_view caption, int width) {
    std::string inner(width - 2, double_rule);
    // A caption gets a blank on both sides and is left out if it does not fit. In a frame 48 wide
    // the inner part has 46 characters, so "Calculator" with its blanks begins at (46 - 10 - 2) /
    // 2 = 17.
    if (!caption.empty() && caption.size() + 2 <= inner.size()) {
        inner.replace((inner.size() - caption.size() - 2) / 2, caption.size() + 2, " " + std::string(caption) + " ");
    }
    // Each corner takes several bytes in UTF-8. Once converted they are one byte each, and
    // position 1 lies between the two.
    return to_code_page(corners).insert(1, inner);
}

std::string_view record_message_text(RecordMessage message) {
    switch (message) {
        case RecordMessage::changed_elsewhere:
            return "Another station changed this record, so nothing was written.  It will be shown as it is now "
                   "stored.";
        case RecordMessage::changed_or_gone:
            return "Another station changed or deleted this record, so nothing was written.";
        case RecordMessage::no_next_record: return "There is no next record.";
        case RecordMessage::no_previous_record: return "There is no previous record.";
    }
    return "";
}

}  // namespace

Frame centred_frame(int width, int height) {
    // Centres within the 22 rows from 3 to 24, which spares the header, its rule and the bottom
    // row. A height of 4 gives 3 + 18 / 2 = 12, so rows 12 to 15.
    return {3 + (22 - height) / 2, 1 + (screen_columns - width) / 2, width, height};
}

void draw_frame(Screen& screen, const Frame& frame, std::string_view title, std::string_view footer) {
    const int bottom = frame.top + frame.height - 1;
    const std::string inside = to_code_page("║║").insert(1, blanks(frame.width - 2));
    screen.print_at(frame.top, frame.left, edge("╔╗", title, frame.width));
    for (int row = frame.top + 1; row < bottom; ++row) screen.print_at(row, frame.left, inside);
    screen.print_at(bottom, frame.left, edge("╚╝", footer, frame.width));
}

void show_header(Screen& screen, const SharedCommon& common, Colors colors, int border_color) {
    screen.color(colors);
    screen.blank(1);
    screen.print_at(1, 3, common.program_name);
    screen.show_message_row(1, common.screen_title);
    const std::string station_id = common.control_string.station_id();
    if (!fn_is_blank(station_id)) screen.print_at(1, 69, "Station " + station_id);
    screen.color({border_color, colors.background});
    screen.print_rule(2, 1, std::string(screen_columns, double_rule));
    // Leaves the cursor on the first row below the header.
    screen.locate(3, 1);
}

// An empty text gives one empty line, which is how blank lines survive in a window.
std::vector<std::string> fold(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (text.size() > width) {
        // The search includes the position just past the width, so a word that ends exactly there
        // stays whole: "hello world" at width 5 gives "hello" and "world".
        const std::size_t blank = text.rfind(' ', width);
        // Without a blank the word is cut at the width. A blank at position 0 counts as none,
        // since breaking there would give an empty line.
        const std::size_t end = blank == std::string_view::npos || blank == 0 ? width : blank;
        lines.emplace_back(trim_right(text.substr(0, end)));
        text = trim(text.substr(end));
    }
    lines.emplace_back(text);
    return lines;
}

void text_window(Console& console, Colors colors, std::string_view title, const std::vector<std::string>& lines) {
    const KeptScreen kept(console);
    std::vector<std::string> folded;
    std::size_t width = 34;
    for (const std::string& line : lines) {
        for (std::string& piece : fold(line, window_text_width)) {
            width = std::max(width, piece.size());
            folded.push_back(std::move(piece));
        }
    }
    const int count = static_cast<int>(folded.size());
    const int rows = std::min(count, window_text_rows);
    const Frame frame = centred_frame(static_cast<int>(width) + 4, rows + 2);

    console.color(colors);
    console.cursor_shape(CursorShape::hidden);
    for (int first = 0;; first += rows) {
        // With 40 lines the pages begin at 0, 18 and 36, and the last holds 4 lines in a frame of
        // the same size. Without any lines `rows` is 0, and this is false at once, so the loop
        // still ends.
        const bool more = first + rows < count;
        draw_frame(console, frame, title, more ? "Any key for more, <Esc> to close" : "Press any key");
        for (int i = 0; i < rows && first + i < count; ++i) {
            console.print_at(frame.top + 1 + i, frame.left + 2, folded[first + i]);
        }
        // The wait stands first so that the last page also stays until a key is pressed.
        if (console.wait_any_key() == keys::esc || !more) return;
    }
}

// The comparison below depends on the order of RecordMessage: a message about a write that did not
// happen must not come after changed_or_gone. For the other messages a key typed ahead may close
// the window.
void record_message(Console& console, RecordMessage message, Colors colors) {
    // A key typed ahead must not wipe out the news that a record was not saved.
    if (message <= RecordMessage::changed_or_gone) console.flush_keyboard();
    console.beep();
    text_window(console, colors, "", {std::string(record_message_text(message))});
}

void error_report(Console& console, const Error& error, const FileCallBlock& block, std::string_view station_id) {
    std::vector<std::string> lines{to_code_page(error.what())};
    if (!error.aftermath().empty()) lines.push_back(to_code_page(error.aftermath()));
    // The details of the file call are added when the block names a file, with a blank line before
    // them.
    if (!block.file_name.empty()) {
        lines.emplace_back();
        lines.push_back("Station " + std::string(station_id) + "   File " + block.file_name + "   Operation " +
                        std::string(operation_name(block.op)) + "   Status " +
                        std::to_string(static_cast<int>(block.status)) + "/" + std::to_string(block.status2));
    }
    // A key typed before the error must not close the report unread.
    console.flush_keyboard();
    console.beep();
    text_window(console, error_colors, "Error " + std::to_string(static_cast<int>(error.number())), lines);
}

}  // namespace jc
