/*
 * Loads the letterhead file into five fixed-width lines and up to four marked ones, and later
 * builds the file anew from both. Reading also keeps the raw bytes, so that a save can first ask
 * is_stored_as_read whether the file has changed since. That check and write_letterhead belong in
 * one turn, or another station could write between them.
 */
#include "programs/ctlmain/letterhead.h"

#include <sstream>
#include <utility>

#include "runtime/code_page.h"
#include "runtime/plain_file.h"

namespace jc::ctlmain {
namespace {

constexpr std::string_view markers = "\x81\x82\x83\x84";
constexpr int activity_row = 23;
constexpr const char* letterhead_name = "LETTERHD.TXT";

}  // namespace

bool is_marker_line(std::string_view line) {
    // front() on an empty line is undefined, so the empty test has to come first. An empty line
    // thus counts as an ordinary one.
    return !line.empty() && contains(markers, line.front());
}

void Letterhead::read_letterhead() {
    lines_.blank();
    marker_lines_ = {};
    as_read_.clear();
    if (file_check(file_name()) != FileCheck::exists) return;
    open_letterhead("Reading");
    const auto content = read_whole_file(file_name());
    if (!content) throw Error(ErrorNumber::disk_failed, "The file " + file_name() + " could not be read.");
    take_lines(*content);
    as_read_ = *content;
    close_letterhead();
}

void Letterhead::remove_left_overs() const {
    remove_left_over_drafts(file_name());
}

bool Letterhead::is_stored_as_read() const {
    // A file that is missing or unreadable compares as empty, which matches what read_letterhead
    // keeps when it finds none.
    return read_whole_file(file_name()).value_or("") == as_read_;
}

void Letterhead::take_lines(const std::string& content) {
    std::istringstream file(content);
    int count = 0;
    for (std::string text; std::getline(file, text);) {
        if (text.ends_with('\r')) text.pop_back();
        if (is_marker_line(text)) {
            // The marker's place in markers picks the slot: a line starting with \x83 goes to
            // index 2. A second line with the same marker replaces the first.
            marker_lines_.at(markers.find(text.front())) = text;
        } else if (count < line_count) {
            // An empty line uses up a number too, which keeps the later ones in place. Ordinary
            // lines past the fifth are not kept.
            line(++count).set(text);
        }
    }
}

std::string Letterhead::file_content() const {
    int last = line_count;
    while (last > 0 && line(last).is_blank()) --last;

    std::string content;
    const auto add = [&](std::string_view text) { content.append(trim_right(text)).append("\r\n"); };
    for (int number = 1; number <= last; ++number) add(line(number));
    for (const std::string& text : marker_lines_) {
        if (!text.empty()) add(text);
    }
    return content;
}

void Letterhead::write_letterhead() {
    const std::string content = file_content();
    // The error window's last line then names the letterhead, not the control record saved before it.
    files_.block.file_name = letterhead_name;
    // Content is empty when all five lines are blank and there are no marked ones; a single marked
    // line is enough to keep the file.
    files_.block.op = content.empty() ? KeyedFileOp::remove : KeyedFileOp::update;
    files_.block.status = FileStatus::ok;
    files_.block.status2 = 0;
    if (content.empty()) {
        // Were it to stay unnoticed, every invoice would go on printing the lines that the operator has cleared.
        if (!delete_file(file_name()) && file_check(file_name()) != FileCheck::file_not_found) {
            throw Error(ErrorNumber::disk_failed, "The file " + file_name() + " could not be deleted.");
        }
        return;
    }
    open_letterhead("Writing");
    // Read-only from the moment it has the name: a network's stations only ever read it.
    replace_file(file_name(), content,
                 common_.control_string.multi_user() ? FileAttributes::shared_read_only : FileAttributes::normal);
    close_letterhead();
}

void Letterhead::open_letterhead(std::string_view activity) {
    file_number_ = files_.file_numbers.free_file_number();
    screen_.color_normal();
    screen_.show_message_row(activity_row, std::string(activity) + " " + to_code_page(file_name()) + "...");
    screen_.show();
}

void Letterhead::close_letterhead() {
    // Zero means that no number is held, so a second call does nothing.
    if (file_number_ == 0) return;
    common_.clear_file_open_flag(file_number_);
    files_.file_numbers.release(std::exchange(file_number_, 0));
    screen_.clear_row(activity_row, 1, screen_columns);
}

}  // namespace jc::ctlmain
