// LETTERHD.TXT: the five lines at the head of every invoice. The invoice programs keep up to four lines of their own
// in the same file, marked by their first byte; those are never shown here, and are written back as they were read.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/locks.h"
#include "shell/shell.h"

namespace jc::ctlmain {

bool is_marker_line(std::string_view line);

class Letterhead : ShellUser {
public:
    explicit Letterhead(Shell& shell) : ShellUser(shell) {}

    // Counted from 1.
    Field line(int number) const { return lines_.at((number - 1) * line_width + 1, line_width); }

    // A file that is missing, or closed to this user, is an empty letterhead. What it held is kept as read.
    void read_letterhead();
    // Stations save the letterhead in turn, each under this from its check to its write.
    FileLock take_turn() { return {files_.locks, "LETTERHD.TXT", LockKind::write}; }
    // Within a turn: a draft found beside the file is what a station that was stopped half way left.
    void remove_left_overs() const;
    // Whether the file still holds what was read, which no other station has replaced since.
    bool is_stored_as_read() const;
    // Replaces the file in one step, or deletes it when nothing is left to keep. Either failing is an error. Only
    // within a turn.
    void write_letterhead();
    void close_letterhead();

    bool letterhead_changed = false;

private:
    static constexpr int line_count = 5;
    static constexpr int line_width = 70;

    std::string file_name() const { return common_.data_path + "LETTERHD.TXT"; }
    void open_letterhead(std::string_view activity);
    void take_lines(const std::string& content);
    std::string file_content() const;

    std::string text_ = blanks(line_count * line_width);
    Field lines_{text_};
    std::array<std::string, 4> marker_lines_;
    std::string as_read_;  // the file's bytes, empty when there was none
    int file_number_ = 0;
};

}  // namespace jc::ctlmain
