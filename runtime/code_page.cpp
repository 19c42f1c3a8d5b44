/*
 * Converts between one-byte text and UTF-8 by way of a single table of 256 glyphs. A character
 * with no place in the table turns into a question mark, and so does malformed UTF-8, so a
 * conversion always runs to the end of its text.
 */
#include "runtime/code_page.h"

namespace jc {
namespace {

// A glyph's position is its byte. The rows hold 32 each, so é, third in the fifth row, is 4 x 32 +
// 2 = 0x82.
constexpr std::u32string_view glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(glyphs.size() == 256);

}  // namespace

char32_t glyph_of(char byte) {
    return glyphs[static_cast<unsigned char>(byte)];
}

std::optional<char> byte_of(char32_t glyph) {
    const std::size_t found = glyphs.find(glyph, 1);  // byte 0 shows as a blank too
    if (found == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(found);
}

int utf8_length(char first_byte) {
    const auto byte = static_cast<unsigned char>(first_byte);
    // A byte that cannot begin a longer sequence counts as one, so the reader still moves past it.
    if (byte < 0xC2 || byte > 0xF4) return 1;
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
}

char32_t decode_utf8(std::string_view sequence) {
    constexpr char32_t replacement = 0xFFFD;
    const auto first = static_cast<unsigned char>(sequence.front());
    if (first < 0x80) return first;
    if (sequence.size() < 2 || std::ssize(sequence) != utf8_length(sequence.front())) return replacement;
    // Keeps the payload bits of the first byte: for C3 A9 the mask is 0x1F, which leaves 3, and 3
    // << 6 | 0x29 gives 0xE9, é.
    char32_t glyph = first & (0x7FU >> sequence.size());
    for (const unsigned char byte : sequence.substr(1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        glyph = glyph << 6 | (byte & 0x3FU);
    }
    return glyph;
}

std::string to_code_page(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        // substr stops at the end of the text, so a sequence cut off there comes out short and
        // decode_utf8 turns it down.
        const std::string_view sequence = utf8.substr(0, utf8_length(utf8.front()));
        text += byte_of(decode_utf8(sequence)).value_or('?');
        utf8.remove_prefix(sequence.size());
    }
    return text;
}

std::string to_utf8(std::string_view text) {
    std::string utf8;
    const auto add = [&](char32_t bits) { utf8 += static_cast<char>(bits); };
    for (const char byte : text) {
        const char32_t glyph = glyph_of(byte);
        if (glyph < 0x80) {
            add(glyph);
            continue;
        }
        if (glyph < 0x800) {
            add(0xC0 | glyph >> 6);
        } else {
            // Three bytes are enough, as no glyph in the table lies above 0xFFFF.
            add(0xE0 | glyph >> 12);
            add(0x80 | (glyph >> 6 & 0x3F));
        }
        add(0x80 | (glyph & 0x3F));
    }
    return utf8;
}

}  // namespace jc
