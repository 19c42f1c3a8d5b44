/*
 * Pins down the form in which the shared items pass from one program to the next: where they lie
 * in the 870-byte block, what the encoded text looks like, and which damaged texts and program
 * names are refused. The tests start mostly from one filled value, which they encode, decode again
 * and compare, so that a change of layout on one side shows up. The last test hands the same value
 * on through chain.
 */
#include "runtime/shared_common.h"

#include "tests/support/faults.h"
#include "tests/support/operator.h"

namespace jc::test {
namespace {

using namespace std::string_literals;

// The numeric items all differ, so that exchanged offsets cannot cancel out. The strings carry
// what a text format could stumble over: separators, a line break, UTF-8, a zero byte and 0xFF.
// \x01 has a literal of its own, or the digits after it would join the escape.
SharedCommon filled() {
    return {.run_option = "1LOOP",
            .screen_title = "a;b=c\n",
            .program_name = "TSJOB",
            .next_program = "",
            .data_path = "/data/caf\xC3\xA9/",
            .job_cost_installed = -1,
            .prof_reporting_installed = 2,
            .gl_installed = 3,
            .vendor_file_installed = 4,
            .time_adjust_installed = -32768,
            .cursor_stop_line = 6,
            .cursor_start_line = 7,
            .cursor2_start_line = 8,
            .cursor2_stop_line = 9,
            .control_string = {"\x01"
                               "007\0\xFF"s},
            .return_program = "MENU",
            .window_colors = {10, 11},
            .text_colors = {12, 13},
            .field_colors = {14, 15},
            .create_spec = std::string(256, 'S'),
            .block = std::string(870, 'r'),
            .reserved_texts = {{22, "the menu's own"}}};
}

TEST(SharedCommon, ItemsLieAtTheirOffsetsAndReservedBytesArePassedOn) {
    SharedCommon sent = filled();
    sent.clear_file_open_flag(3);
    sent.clear_file_open_flag(140);  // would reach into the CreateSpec

    // Numbers take 16 bits, low byte first: -1 is FF FF and -32768 is 00 80. Flag 3 is the pair at
    // 338, so flag 140 would start at 332 + 2 * 140 = 612 and spill into the CreateSpec at 613;
    // that call must change nothing.
    std::string expected(870, 'r');
    expected.replace(146, 6, "\xFF\xFF\x02\0\x03\0"s);
    expected.replace(156, 4, "\x04\0\0\x80"s);
    expected.replace(180, 8, "\x06\0\x07\0\x08\0\x09\0"s);
    expected.replace(320, 12, "\x0A\0\x0B\0\x0C\0\x0D\0\x0E\0\x0F\0"s);
    expected.replace(338, 2, "\0\0"s);
    expected.replace(613, 256, sent.create_spec);
    EXPECT_EQ(SharedCommon::decode(sent.encode()).block, expected);
}

TEST(SharedCommon, TravelsWholeAsPlainText) {
    const SharedCommon sent = filled();
    const std::string encoded = sent.encode();
    // An environment variable cannot hold a zero byte, hence the hex digits. In 286=0130303700ff
    // the bytes are 01, the characters 007, 00 and FF.
    EXPECT_EQ(encoded.find_first_not_of("0123456789abcdef=;"), std::string::npos);
    EXPECT_TRUE(encoded.ends_with(";286=0130303700ff;290=4d454e55;")) << encoded;

    const SharedCommon received = SharedCommon::decode(encoded);
    EXPECT_EQ(received.encode(), encoded);
    EXPECT_EQ(received.screen_title, sent.screen_title);
    EXPECT_EQ(received.data_path, sent.data_path);
    EXPECT_EQ(received.control_string.text, sent.control_string.text);
    EXPECT_EQ(received.job_cost_installed, -1);
    EXPECT_EQ(received.reserved_texts, sent.reserved_texts);
}

TEST(SharedCommon, ShortOrDamagedItIsAnError) {
    const std::string encoded = filled().encode();
    const auto refused = [](const std::string& text) {
        return raises(ErrorNumber::not_started_from_menu, "menu", [&] { SharedCommon::decode(text); });
    };
    // Includes the cuts that fall just after a semicolon, where what is left consists of whole
    // items.
    for (std::size_t length = 0; length < encoded.size(); ++length) {
        ASSERT_TRUE(refused(encoded.substr(0, length))) << length;
    }
    for (const char* tail : {"867=;", "-1=;", "99999999999999999999=;", "=00;", "30=0;", "30=zz;", "30"}) {
        EXPECT_TRUE(refused(encoded + tail)) << tail;
    }
    EXPECT_TRUE(refused(encoded.substr(2)));
    EXPECT_TRUE(refused("00" + encoded));
}

// Position 301 lies beyond these two characters, so set leaves the string alone. The station id is
// filled up with blanks to three characters.
TEST(SharedCommon, AShortControlStringIsNeitherReadNorWrittenPastItsEnd) {
    ControlString options{
        "\x01"
        "0"};
    options.set(ControlOption::options_flag_2, 1);
    EXPECT_EQ(options.code(ControlOption::options_flag_2), 0);
    EXPECT_EQ(options.station_id(), "0  ");
}

TEST(SharedCommon, IsHandedOnlyToAPlainProgramName) {
    const TestSite site;
    const Operator op(site, [](Platform& platform) {
        // The last name has nine characters; JCUBCAT1, which is accepted, has eight.
        for (const char* name : {"", "../MENU", "/bin/sh", "menu", "A B", "NINECHARS"}) {
            EXPECT_TRUE(raises(ErrorNumber::chain_failed, name, [&] { chain(platform, name, filled()); }));
        }
        chain(platform, "JCUBCAT1", filled());
        return Ending{};
    });
    EXPECT_EQ(op.chained_to(), "JCUBCAT1");
    EXPECT_EQ(op.common_handed_on().encode(), filled().encode());
}

}  // namespace
}  // namespace jc::test
