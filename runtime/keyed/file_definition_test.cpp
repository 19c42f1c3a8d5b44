/*
 * Pins the bytes of a CreateSpec, checks that reading and writing agree on them, and tries its
 * size limit and malformed input.
 */
#include "runtime/keyed/file_definition.h"

#include "tests/support/faults.h"

namespace jc::test {
namespace {

using namespace std::string_literals;

TEST(CreateSpec, HasEveryByteInItsPlace) {
    std::string expected(256, '\0');
    const auto put = [&](std::size_t position, const std::string& bytes) {
        expected.replace(position - 1, bytes.size(), bytes);
    };
    put(6, "\x0C\x00"s);  // the longer key, and one more
    put(50, "\xB0\x01\x00\x04\x01"s);
    put(55, "\x02\x01\x00\x04\x09\x00\x03"s);
    // The first key took a count byte and two segments of three bytes, so this one begins at 55 +
    // 1 + 2 * 3 = 62. 2C 01 is the start 300, low byte first.
    put(62, "\x01\x2C\x01\x0B"s);
    put(254, "\x02\xFD"s);

    FileDefinition definition{1024, false, {{{1, 4}, {9, 3}}, {{300, 11}}}};
    EXPECT_EQ(definition.to_create_spec(), expected);
    EXPECT_EQ(FileDefinition::from_create_spec(expected).to_create_spec(), expected);

    definition.duplicates = true;
    put(54, "\x00"s);
    EXPECT_EQ(definition.to_create_spec(), expected);
}

TEST(CreateSpec, TheKeyListMayReachPosition249AndNoFurther) {
    // 62 segments take 1 + 62 * 3 = 187 bytes and the two short keys 4 each, so 195 bytes from
    // position 55 end at 249.
    FileDefinition definition{10, true, {KeyDefinition(62, {1, 1}), {{1, 1}}, {{1, 1}}}};
    EXPECT_EQ(FileDefinition::from_create_spec(definition.to_create_spec()).keys.size(), 3U);
    // Even a key without segments needs its count byte, which would fall on position 250.
    definition.keys.emplace_back();
    EXPECT_TRUE(raises(ErrorNumber::bad_dictionary_entry, "too long", [&] { definition.to_create_spec(); }));
}

TEST(CreateSpec, ADamagedOneIsRefused) {
    for (const std::string& spec : {""s, std::string(256, '\0'), std::string(256, '\x01'), std::string(256, '\xFF')}) {
        EXPECT_TRUE(raises(ErrorNumber::bad_dictionary_entry, "", [&] { FileDefinition::from_create_spec(spec); }));
    }
}

}  // namespace
}  // namespace jc::test
