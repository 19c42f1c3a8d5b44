/*
 * Splits a help text into numbered topics and shows them, as a hint on the bottom row or in a
 * window. The constructor remembers the topics of the latest heading and gives each following line
 * to all of them. The window for a field puts the limits worked out from its FieldSpec below the
 * topic, so it has something to say even without a help text.
 */
#include "runtime/windows/help_file.h"

#include <cstdlib>
#include <sstream>

#include "runtime/code_page.h"
#include "runtime/text.h"
#include "runtime/windows/windows.h"

namespace jc {
namespace {

// The topics that a heading line names; none for any other line.
std::vector<int> heading_topics(const std::string& line) {
    if (line == "[general]") return {HelpFile::general_topic};
    std::vector<int> topics;
    if (line.starts_with('[') && line.ends_with(']')) {
        // Reads past the opening bracket until something is not a number. "[5 15 25]" gives three
        // topics; "[see below]" gives none and so remains ordinary text.
        std::istringstream numbers(line.substr(1));
        for (int number = 0; numbers >> number;) topics.push_back(number);
    }
    return topics;
}

std::string kind_of_entry(const FieldSpec& field, int edit_length) {
    const std::string size = std::to_string(edit_length) + (edit_length == 1 ? " character" : " characters");
    switch (field.field_type) {
        case FieldType::month: return "A month.";
        case FieldType::day: return "A day of the month.";
        case FieldType::year: return "A year, two digits.";
        case FieldType::number:
            if (field.decimals == 0) return "A whole number of up to " + size + ".";
            // Only the size of `decimals` is shown; its sign is dropped.
            return "A number of up to " + size + ", with " + std::to_string(std::abs(field.decimals)) + " decimals.";
        default: return "Up to " + size + ".";
    }
}

std::vector<std::string> limits_of(const FieldSpec& field, int edit_length) {
    std::vector<std::string> lines{(field.required ? "Required.  " : "Optional.  ") +
                                   kind_of_entry(field, edit_length)};
    // The range line depends on the maximum alone, and a blank minimum is shown as 0.
    if (field.max_value != no_bound) {
        lines.push_back("From " + (fn_is_blank(field.min_value) ? "0" : field.min_value) + " to " + field.max_value +
                        ".");
    }
    if (!field.allowed_values.empty()) {
        std::string values = field.allowed_values;
        // The allowed values stand in one string with zero bytes between them, which become blanks
        // here.
        for (char& c : values) c = c == '\0' ? ' ' : c;
        lines.push_back("One of: " + values);
    }
    if (!fn_is_blank(field.default_value)) lines.push_back("Default: " + std::string(trim(field.default_value)));
    return lines;
}

}  // namespace

HelpFile::HelpFile(std::string_view content) {
    std::istringstream lines{std::string(content)};
    std::vector<int> current;
    for (std::string line; std::getline(lines, line);) {
        // getline leaves the carriage return of a CR LF ending in place, and a heading would then
        // no longer end with its bracket.
        if (line.ends_with('\r')) line.pop_back();
        // Lines before the first heading are dropped, because `current` is still empty when they
        // are read.
        if (auto heading = heading_topics(line); !heading.empty()) {
            current = std::move(heading);
            continue;
        }
        // A line under "[5 15]" is stored twice, once for each field. It changes from UTF-8 to one
        // byte a character here, as the screen and the folding need it.
        for (const int number : current) topics_[number].push_back(to_code_page(line));
    }
    // Blank lines that merely separate a topic from the next heading are dropped; those inside a
    // topic stay.
    for (auto& [number, text] : topics_) {
        while (!text.empty() && fn_is_blank(text.back())) text.pop_back();
    }
}

std::vector<std::string> HelpFile::topic(int number) const {
    const auto found = topics_.find(number);
    return found == topics_.end() ? std::vector<std::string>() : found->second;
}

void field_hint(Screen& screen, const HelpFile& help, int field_no) {
    const auto text = help.topic(field_no);
    // Blanking comes first, so that a field without a topic does not keep the hint of the field
    // before it.
    screen.blank(screen_rows);
    if (!text.empty()) screen.show_message_row(screen_rows, text.front());
}

void field_help_window(Console& console, Colors colors, const HelpFile& help, int help_topic, const FieldSpec& field,
                       int edit_length) {
    std::vector<std::string> lines = help.topic(help_topic);
    // The blank line parts the topic from the limits, and is left out when there is no topic.
    if (!lines.empty()) lines.emplace_back();
    for (std::string& limit : limits_of(field, edit_length)) lines.push_back(std::move(limit));
    text_window(console, colors, "Help", lines);
}

void general_help_window(Console& console, Colors colors, const HelpFile& help, std::string_view program_name) {
    std::vector<std::string> lines = help.topic(HelpFile::general_topic);
    // Without a general topic this message takes its place, so the window has at least one line.
    if (lines.empty()) lines.push_back("The help file " + std::string(program_name) + ".HLP was not found.");
    text_window(console, colors, "About " + std::string(program_name), lines);
}

}  // namespace jc
