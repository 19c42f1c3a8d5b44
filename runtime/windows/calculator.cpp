/*
 * Works out a typed sum by recursive descent and offers it in a pop-up with one entry line. A sum
 * is made of products and a product of factors, and each level takes its part off the front of the
 * shared rest_, which gives * and / their precedence over + and -. A mistake travels upward as
 * not-a-number, and calculate turns it into an empty result. The pop-up keeps asking until a sum
 * has a value or the operator leaves.
 */
#include "runtime/windows/calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/entry/field_editor.h"
#include "runtime/text.h"
#include "runtime/windows/windows.h"

namespace jc {
namespace {

// A mistake anywhere yields not-a-number, which then spreads to the result.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    // Text left over after a complete sum is a mistake: the bracket in "2)", or the 3 in "2 3".
    double whole_sum() {
        const double value = sum();
        return fn_is_blank(rest_) ? value : mistake;
    }

private:
    static constexpr double mistake = std::numeric_limits<double>::quiet_NaN();

    bool take(char c) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // The running value is the left operand each time, so 10-3-2 is (10-3)-2 = 5.
    double sum() {
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                const double divisor = factor();
                // Plain division would give infinity, and 1/(1/0) would then come out as 0.
                // Not-a-number cannot turn back into a number that way.
                value = divisor == 0 ? mistake : value / divisor;
            } else {
                return value;
            }
        }
    }

    double factor() {
        // The minus belongs to one factor, which is why 2*-3 works.
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            return take(')') ? value : mistake;
        }
        // The two calls of take above have already trimmed rest_, so the number starts at its
        // first character.
        const std::string_view number = rest_.substr(0, rest_.find_first_not_of(".0123456789"));
        rest_.remove_prefix(number.size());
        const auto points = std::count(number.begin(), number.end(), '.');
        // Refuses "1.2.3" for its two points, and both "." and an empty piece because the points
        // are then as many as the characters. number_value alone would read these as 1.2 and 0.
        return points > 1 || points == std::ssize(number) ? mistake : number_value(number);
    }

    std::string_view rest_;
};

}  // namespace

std::optional<std::string> calculate(std::string_view sum) {
    const double value = Parser(sum).whole_sum();
    // Stops a mistake and also a result too large for a double.
    if (!std::isfinite(value)) return std::nullopt;
    return fn_number_text(std::round(value * 1e6) / 1e6);
}

std::optional<std::string> hotkey_popup(Console& console, Colors colors, std::string_view value) {
    const KeptScreen kept(console);
    const Frame frame = centred_frame(48, 4);
    console.color(colors);
    draw_frame(console, frame, "Calculator", "<Enter>=Use the result  <Esc>=Close");
    console.print_at(frame.top + 1, frame.left + 2, "Type a sum, such as 7.5*40 or (12+3)/4");
    FieldEditor editor(console, {frame.top + 2, frame.left + 2, frame.width - 4, colors.reversed()},
                       calculate(value) ? trim(value) : "");
    for (;;) {
        const EditOutcome outcome = editor.edit_field();
        if (outcome.entry_result == EntryResult::escaped) return std::nullopt;
        if (outcome.entry_result == EntryResult::normal && outcome.exit_state == ExitState::forward) {
            if (editor.value().empty()) return std::nullopt;
            if (auto result = calculate(editor.value())) return result;
        }
        // Reached by a sum without a value and by other ways out of the field. The editor lives
        // outside the loop, so the text typed so far is still there to be mended.
        console.beep();
    }
}

}  // namespace jc
