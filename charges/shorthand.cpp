/*
 * Expands shorthand codes in a description, breaks the result into lines and shows it on the
 * screen. Text goes through expand_shorthand, which replaces the codes and hands the whole to
 * wrap_text; the preview and the reason text then paint the lines. The delimiter has to be loaded
 * first, as without it nothing is expanded or previewed. DescriptionWindow only draws lines it is
 * given, and keeps the rows beneath so that closing can put them back.
 */
#include "charges/shorthand.h"

namespace jc {
namespace {

constexpr Colors expansion_colors{0, 15};
constexpr std::size_t preview_lines = 3;
constexpr std::size_t preview_width = 50;
constexpr Place preview_place{20, 20};
constexpr int preview_label_column = 5;

// Takes one line off the front of `text`, which has no blanks at either end.
std::string take_line(std::string_view& text, std::size_t width) {
    // With a width of 10 the last blank is sought at index 9 or before, so "ends at 10", which is
    // exactly 10 long, still breaks after "at".
    const std::size_t blank = text.size() < width ? text.size() : text.rfind(' ', width - 1);
    const bool split = blank == std::string_view::npos;
    std::string line(text.substr(0, split ? width : blank));
    text.remove_prefix(line.size());
    // A word cut in the middle gets a hyphen beyond the width: "0123456789abc" gives "0123456789-"
    // and "abc". When the cut falls just before a blank, no word was split and there is no hyphen.
    if (split && !text.empty() && text.front() != ' ') line += '-';
    text = trim(text);
    return line;
}

}  // namespace

Expansion wrap_text(std::string_view text, std::size_t wrap_lines, std::size_t wrap_width) {
    Expansion wrapped;
    text = trim(text);
    while (!text.empty() && wrapped.lines.size() < wrap_lines) wrapped.lines.push_back(take_line(text, wrap_width));
    wrapped.overflowed = !text.empty();
    // What is left goes onto the last line, so no text is lost. This needs a last line:
    // `wrap_lines` must be at least 1 unless the text is blank.
    if (wrapped.overflowed) wrapped.lines.back().append(" ").append(text);
    return wrapped;
}

bool Shorthand::has_code(std::string_view text) const {
    return !shorthand_delimiter_.empty() && contains(text, shorthand_delimiter_);
}

Expansion Shorthand::expand_shorthand(std::string_view expand_source, std::size_t wrap_lines, std::size_t wrap_width) {
    if (shorthand_delimiter_.empty()) return {};
    std::string expanded_text;
    bool replaced = false;
    // Only the source still to be read is searched, never the translations, so a translation that
    // contains a code is shown as it is and cannot expand without end.
    while (has_code(expand_source)) {
        const std::size_t at = expand_source.find(shorthand_delimiter_);
        const std::string code = upper(expand_source.substr(at + 1, 2));
        expanded_text += expand_source.substr(0, at);
        if (files_.find_shorthand(code)) {
            expanded_text += trim_right(files_.jcshand.translation);
            replaced = true;
        } else {
            expanded_text += shorthand_delimiter_ + code;
        }
        // The code may be shorter than two characters at the end of the text, so its real length
        // is skipped. The 1 is the delimiter, which is taken to be a single character.
        expand_source.remove_prefix(at + 1 + code.size());
    }
    Expansion expansion = wrap_text(expanded_text.append(expand_source), wrap_lines, wrap_width);
    expansion.replaced = replaced;
    return expansion;
}

void Shorthand::charge_reason_text(Place place, std::string_view reason) {
    screen_.clear_row(place.row, place.column);
    if (fn_is_blank(reason)) return;
    // A reason is stored without the delimiter, which is put in front to have it looked up as a
    // code. With one line allowed, a long translation is wrapped and then joined again, so the
    // width of 50 does not shorten it.
    const Expansion expansion = expand_shorthand(shorthand_delimiter_ + std::string(reason), 1, preview_width);
    if (!expansion.replaced || expansion.lines.empty()) return;
    screen_.color(expansion_colors);
    screen_.print_at(place.row, place.column, padded(expansion.lines.front(), last_text_column - place.column + 1));
    screen_.color_normal();
}

void Shorthand::show_preview_lines(Place place, const Expansion& expansion) {
    for (std::size_t i = 0; i < preview_lines; ++i) {
        const bool filled = i < expansion.lines.size();
        // Rows without a line are painted blank in the ordinary colors, so a shorter expansion
        // leaves nothing of a longer one behind. The blank printed in place of "+" does the same
        // for the mark.
        screen_.color(filled ? expansion_colors : common_.text_colors);
        screen_.print_at(place.row + static_cast<int>(i), place.column,
                         padded(filled ? expansion.lines[i] : "", preview_width));
        screen_.color_normal();
        screen_.print(expansion.overflowed && i + 1 == preview_lines ? "+" : " ");
    }
}

void Shorthand::abentry_description_preview(std::string_view description) {
    if (shorthand_delimiter_.empty() || fn_is_blank(description)) return;
    const Expansion expansion = expand_shorthand(description, preview_lines, preview_width);
    // Nothing was changed by expansion, so a preview would only repeat the field. The description
    // may have trailing blanks that the line has lost, hence a comparison of its start. An unknown
    // "/zz" does get a preview, as it turns into "/ZZ".
    if (expansion.lines.size() == 1 && description.starts_with(expansion.lines.front())) {
        clear_description_preview();
        return;
    }
    screen_.print_normal(preview_place.row, preview_label_column, "Description:");
    show_preview_lines(preview_place, expansion);
}

void Shorthand::clear_description_preview() {
    screen_.print_normal(preview_place.row, preview_label_column, blanks(14));
    for (std::size_t i = 0; i < preview_lines; ++i) {
        screen_.clear_row(preview_place.row + static_cast<int>(i), preview_place.column);
    }
}

void DescriptionWindow::open(const Frame& frame) {
    for (int row = frame.top; row < frame.top + frame.height; ++row) {
        // Rows are saved before the frame is drawn over them. Opening again while open keeps the
        // first copy of a row, since a later one would hold the window itself.
        covered_rows_.try_emplace(row, screen_.save_screen_row(row));
    }
    screen_.color_window();
    draw_frame(screen_, frame);
    screen_.color_normal();
}

void DescriptionWindow::open(int covered_field, const std::vector<std::string>& lines) {
    // The top border lies one row above the field. The width is 50 characters, a blank before them
    // and two borders; the height is six lines and two borders.
    const Frame frame{form_[covered_field].row - 1, form_[covered_field].column, line_width + 3, line_count + 2};
    open(frame);
    screen_.color(expansion_colors);
    int row = frame.top + 1;
    // Lines are not counted here, so more than `line_count` of them would run over the bottom
    // border.
    for (const std::string& line : lines) {
        // The hyphen of a split word takes the place of the border; nothing else may, not even the rest of a text
        // too long for the window.
        const bool hyphen = line.size() > line_width && line[line_width] == '-';
        screen_.print_at(row++, frame.left + 1, " " + padded(line, hyphen ? line_width + 1 : line_width));
    }
    screen_.color_normal();
}

bool DescriptionWindow::close() {
    if (covered_rows_.empty()) return false;
    // The rows above may have been edited again since it opened.
    for (const auto& [row, cells] : covered_rows_) screen_.restore_screen_row(row, cells);
    // Without this a second close would paint the old rows over whatever has been shown since.
    forget();
    return true;
}

}  // namespace jc
