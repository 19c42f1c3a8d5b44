/*
 * Feeds bursts of bytes to the decoder and compares the keys that come out. The helper reads as
 * the terminal loop does, first the left-over byte and then the source, so the tests also show
 * that no byte is lost or taken twice between two keys.
 */
#include "runtime/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include "tests/support/key_script.h"

namespace jc::test {
namespace {

using namespace keys;
using Keys = std::vector<Key>;

// The keys in one burst of bytes.
Keys decode_all(std::string_view bytes) {
    // The end of the burst stands for silence on the line, so a lone Esc is settled without
    // waiting. The decoder and the loop below draw on the same view.
    const auto next_byte = [&]() -> std::optional<char> {
        if (bytes.empty()) return std::nullopt;
        const char byte = bytes.front();
        bytes.remove_prefix(1);
        return byte;
    };
    KeyDecoder decoder(next_byte);
    Keys decoded;
    for (;;) {
        auto first = decoder.take_left_over();
        if (!first) first = next_byte();
        if (!first) return decoded;
        decoded.push_back(decoder.decode(*first));
    }
}

// The digit after each sequence would vanish if the decoder read too far.
TEST(KeyDecoder, KnowsEveryKeyOfAnXtermAndTakesNoByteOfTheNext) {
    for (const NamedKey& named : named_keys()) {
        EXPECT_EQ(decode_all(std::string(named.xterm) + "1"), (Keys{named.key, Key::character('1')})) << named.name;
    }
}

// Several cases put a broken or unknown sequence directly before a good key, to show that decoding
// recovers at the right byte.
TEST(KeyDecoder, KnowsTheOtherTerminalsAndNeverTakesAStrangeSequenceForEsc) {
    const std::pair<std::string_view, Keys> cases[] = {
        {"\033[[A\033[[E\033\t\033[26~", {f1, f5, shift_tab, alt_f2}},  // the Linux console
        {"\033[1~\033[4~\033OA", {home, end, up}},                      // screen and tmux
        {"\033[11~\033[7~\033[8~", {f1, home, end}},                    // rxvt
        {"\033[1;2Q\033[1;2R", {alt_f2, alt_f3}},                       // Shift for Alt
        {"\n\b", {enter, backspace}},
        {"\033", {esc}},
        {"\033\033\033OP", {esc, esc, f1}},
        {"\033[1;5Cx", {unknown, Key::character('x')}},
        {"\033[2\033[A", {unknown, up}},
        {"\033[", {unknown}},
        {"é£", {Key::character('\x82'), Key::character('\x9C')}},
        {"€😀←", {unknown, unknown, unknown}},  // the arrow is the glyph of Esc's code
        {"\xC3\r\xFF", {unknown, enter, unknown}},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(decode_all(bytes), expected) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace jc::test
