/*
 * Puts warnings and refusals on the screen, each with its own way of leaving it. Row messages and
 * the duplicate message wait for Enter or Esc and then blank their row. Notes from
 * charge_show_message stay until something else overwrites them, and the key change window gives
 * back the screen it covered.
 */
#include "charges/messages.h"

#include <span>

#include "runtime/code_page.h"
#include "runtime/text.h"
#include "shell/record_operations.h"

namespace jc {
namespace {

// The last line breaks off in mid-sentence and is continued by the first line of either harm text,
// so a change of wording must keep both joins intact.
constexpr std::string_view key_change_advice[] = {
    "WARNING: You have just changed the client code,job",
    "number or billing category of this record.",
    "",
    "1. If you are correcting a data entry error, then",
    "    please contuine.",
    "",
    "2. If the client code, job number and billing category",
    "    were correct, but you want to bill the record on",
    "    another job or to another category, you should",
    "    take the change with the memu option 'Transfer",
    "    charges from one job to another job', not through",
    "    this memu option.",
    "",
    "    If you change the billing through this menu",
};

constexpr std::string_view harm_to_time_history_and_estimates[] = {
    "    option, then your Time History reports and ",      "    Estimates will be less accurate because this",
    "    record will be reported under the new job number", "    or billing category you have just entered instead",
    "    of the original job number and billing category.",
};

constexpr std::string_view harm_to_estimates[] = {
    "    option, then your Estimates will be less accurate ",
    "    because this record will be reported under the new",
    "    job number or billing category you have just",
    "    entered instead of the original job number and",
    "    billing category.",
};

constexpr std::string_view key_change_closing[] = {"", "                 Press any key to continue"};

}  // namespace

void show_row_message(Display& screen, const RowMessage& message) {
    screen.clear_row(message.row);
    if (message.highlighted) screen.color_message();
    if (message.centred) {
        screen.show_message_row(message.row, message.text);
    } else {
        screen.print_at(message.row, 1, message.text);
    }
    // Flushing comes before the wait, or an Enter or Esc typed ahead could dismiss the message
    // unread.
    if (message.flush) screen.flush_keyboard();
    if (message.beep) screen.beep();
    screen.wait_enter_or_esc();
    screen.clear_row(message.row, 1, screen_columns);
}

HookStatus show_message_wait_esc(Display& screen, std::string_view text) {
    show_row_message(screen, {.text = text, .flush = false});
    return HookStatus::refuse_quietly;
}

void show_duplicate_message(Display& screen) {
    screen.beep();
    screen.clear_and_show_message(duplicate_record_text);
    screen.wait_enter_or_esc();
    screen.clear_row(message_row);
}

void charge_show_message(Display& screen, int row, int column, std::string_view text, Emphasis emphasis) {
    screen.color_normal();
    // Blinking is set for this text alone; the return to normal colours below keeps later output
    // from blinking.
    if (emphasis == Emphasis::blinking) screen.color(screen.colors().blinking());
    screen.print_at(row, column, text);
    screen.color_normal();
}

void show_toggle_indicator(Display& screen, bool on) {
    // The cursor is put back afterwards, so the indicator can change while the operator is in a
    // field.
    const Cursor cursor = screen.cursor();
    screen.color_window();
    if (on) {
        screen.print_at(2, 1, "*");
    } else {
        // Switching off redraws the piece of rule that the asterisk replaced.
        screen.print_rule(2, 1, to_code_page("═"));
    }
    screen.locate(cursor.row, cursor.column);
    screen.color_normal();
}

void show_key_change_window(Display& screen, KeyChangeHarms harms) {
    // The frame takes rows 2 to 24, which leaves 21 rows inside. The text fills them exactly: 14
    // lines of advice, 5 of either harm and 2 of closing. Another line would run over the bottom
    // border.
    constexpr Frame frame{.top = 2, .left = 12, .width = 60, .height = 23};
    const KeptScreen kept(screen);
    screen.color_window();
    draw_frame(screen, frame);
    screen.color_prompt();
    int row = frame.top + 1;
    const auto print = [&](std::span<const std::string_view> lines) {
        // Padding to 58 columns covers the old screen between the borders. The row counter is
        // shared by the three calls, so each part continues below the last.
        for (const std::string_view line : lines) screen.print_at(row++, frame.left + 1, padded(line, frame.width - 2));
    };
    print(key_change_advice);
    print(harms == KeyChangeHarms::estimates ? harm_to_estimates : harm_to_time_history_and_estimates);
    print(key_change_closing);
    screen.beep();
    screen.flush_keyboard();
    screen.wait_any_key();
}

}  // namespace jc
