/*
 * Turns the settings that programs hand to each other into one line of text and back. The line
 * holds a fixed-size block in hex, then texts as offset=hex, each piece ended by a semicolon. Two
 * tables tie offsets to fields and serve both directions, so a field added there is encoded and
 * decoded alike. Whatever no field claims, in the block or among the texts, is kept and passed on
 * unchanged. Decoding throws on input that does not fit this form.
 */
#include "runtime/shared_common.h"

#include <charconv>
#include <cstdint>

#include "runtime/error.h"
#include "runtime/text.h"

namespace jc {
namespace {

constexpr std::size_t file_open_flags_offset = 332;
constexpr std::size_t create_spec_offset = 613;
constexpr std::size_t text_slot_width = 4;

// `common` may be const or not: encode reads the fields through this table and decode fills them.
// The offsets are the keys in the handed-over text, so both programs must agree on them.
void for_each_text(auto& common, auto visit) {
    visit(0, common.run_option);
    visit(4, common.screen_title);
    visit(10, common.program_name);
    visit(14, common.next_program);
    visit(142, common.data_path);
    visit(286, common.control_string.text);
    visit(290, common.return_program);
}

void for_each_integer(auto& common, auto visit) {
    visit(146, common.job_cost_installed);
    visit(148, common.prof_reporting_installed);
    visit(150, common.gl_installed);
    visit(156, common.vendor_file_installed);
    visit(158, common.time_adjust_installed);
    visit(180, common.cursor_stop_line);
    visit(182, common.cursor_start_line);
    visit(184, common.cursor2_start_line);
    visit(186, common.cursor2_stop_line);
    visit(320, common.window_colors.foreground);
    visit(322, common.window_colors.background);
    visit(324, common.text_colors.foreground);
    visit(326, common.text_colors.background);
    visit(328, common.field_colors.foreground);
    visit(330, common.field_colors.background);
}

// Low byte first. Only 16 bits are kept, so -1 is stored as FF FF.
void put_integer(std::string& block, std::size_t offset, int value) {
    block[offset] = static_cast<char>(value & 0xFF);
    block[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

int get_integer(const std::string& block, std::size_t offset) {
    // The bytes go through unsigned char so that a high one does not spread its sign. The cast to
    // 16 bits then restores the sign of the whole: FF FF is 65535, which becomes -1.
    return static_cast<std::int16_t>(static_cast<unsigned char>(block[offset]) |
                                     static_cast<unsigned char>(block[offset + 1]) << 8);
}

[[noreturn]] void damaged() {
    throw Error(ErrorNumber::not_started_from_menu,
                "The settings handed over by the last program are damaged.  Start this program from the menu.");
}

std::size_t parse(std::string_view digits, int base) {
    std::size_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, problem] = std::from_chars(digits.data(), end, value, base);
    // The whole piece must be digits: an empty one, a stray character or a number too large all
    // count as damage.
    if (problem != std::errc() || stop != end) damaged();
    return value;
}

std::string to_hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // Two digits for each byte, high half first: 0x4A becomes "4a". Hex contains neither ";" nor
    // "=", so the separators need no escaping.
    for (const unsigned char byte : bytes) hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
}

std::string from_hex(std::string_view hex) {
    if (hex.size() % 2 != 0) damaged();
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(parse(hex.substr(i, 2), 16));
    return bytes;
}

// Takes the text up to `separator` off the front of `rest`. Every piece ends in one, so a cut-off value shows.
std::string_view take_until(char separator, std::string_view& rest) {
    const std::size_t end = rest.find(separator);
    if (end == std::string_view::npos) damaged();
    const std::string_view piece = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return piece;
}

}  // namespace

int ControlString::code(ControlOption option) const {
    const auto position = static_cast<std::size_t>(option);
    // Options count from 1, so option 1 is text[0]. One beyond the end of the text reads as 0.
    return position <= text.size() ? static_cast<unsigned char>(text[position - 1]) : 0;
}

void ControlString::set(ControlOption option, int code) {
    const auto position = static_cast<std::size_t>(option);
    // The text is not lengthened: setting an option beyond its end does nothing.
    if (position <= text.size()) text[position - 1] = static_cast<char>(code);
}

std::string ControlString::station_id() const {
    // Padding first means that even a short text has the second to fourth characters taken here.
    return padded(text, 4).substr(1, 3);
}

Colors ControlString::colors(ControlOption foreground, ControlOption background) const {
    return {code(foreground), code(background)};
}

void SharedCommon::clear_file_open_flag(int file_number) {
    const std::size_t offset = file_open_flags_offset + 2 * static_cast<std::size_t>(file_number);
    // Each flag takes two bytes: number 5 is at 332 + 10 = 342. The highest that fits below 613 is
    // 139, at 610; larger or negative numbers are ignored.
    if (file_number >= 0 && offset + 2 <= create_spec_offset) put_integer(block, offset, 0);
}

std::string SharedCommon::encode() const {
    // Starting from the kept block carries along the bytes that belong to no field.
    std::string bytes = block;
    for_each_integer(*this, [&](std::size_t offset, int value) { put_integer(bytes, offset, value); });
    bytes.replace(create_spec_offset, create_spec_length, padded(create_spec, create_spec_length));
    auto texts = reserved_texts;
    // The fields' current values go in beside the reserved texts, each under its own offset.
    for_each_text(*this, [&](std::size_t offset, const std::string& text) { texts[offset] = text; });

    std::string encoded = to_hex(bytes) + ";";
    for (const auto& [offset, text] : texts) encoded += std::to_string(offset) + "=" + to_hex(text) + ";";
    return encoded;
}

SharedCommon SharedCommon::decode(std::string_view encoded) {
    SharedCommon common;
    common.block = from_hex(take_until(';', encoded));
    // Must come before the integers are read, as get_integer indexes the block without a check of
    // its own.
    if (common.block.size() != block_length) damaged();
    while (!encoded.empty()) {
        const std::size_t offset = parse(take_until('=', encoded), 10);
        // A text's slot of four bytes has to lie wholly within the block.
        if (offset > block_length - text_slot_width) damaged();
        common.reserved_texts[offset] = from_hex(take_until(';', encoded));
    }
    for_each_integer(common, [&](std::size_t offset, int& value) { value = get_integer(common.block, offset); });
    for_each_text(common, [&](std::size_t offset, std::string& text) {
        // Taking the entry out leaves in `reserved_texts` just those that no field claims, which
        // encode sends on. A field's text that was not handed over is damage, even though an empty
        // one is allowed.
        auto slot = common.reserved_texts.extract(offset);
        if (!slot) damaged();
        text = std::move(slot.mapped());
    });
    common.create_spec = common.block.substr(create_spec_offset, create_spec_length);
    return common;
}

}  // namespace jc
