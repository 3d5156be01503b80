/*
 * Checks conversion between UTF-8 bytes and characters, above all for malformed input. Decoding
 * does not stop at a bad byte: it puts kMalformedCharacter in its place and goes on with the next
 * one. Encoding writes that marker as U+FFFD, and lengths and prefixes count characters, with a
 * bad byte as one.
 */
#include "utf8.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::vector<char32_t> characters;
};

class Utf8DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, EachMalformedByteIsOneCharacter) {
    EXPECT_EQ(host::decode_utf8(GetParam().bytes), GetParam().characters);
}

constexpr char32_t kBad = host::kMalformedCharacter;

// Sequences of the right shape are refused too when their value is not allowed: C0 AF is a slash
// in two bytes, ED A0 80 would be the surrogate D800, and F4 90 80 80 would be 110000 hex, one
// past the last character. In C8 E2 the second byte is no continuation, so each byte fails by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    ::testing::Values(DecodeCase{"ascii", "P1", {U'P', U'1'}},
                      DecodeCase{"cyrillic", "Жё", {U'Ж', U'ё'}},
                      DecodeCase{"four_bytes", "\xF0\x9F\x98\x80", {0x1F600}},
                      DecodeCase{"stray_continuation",
                                 "\x80"
                                 "a",
                                 {kBad, U'a'}},
                      // A cut sequence: the lead and its one continuation are two faults.
                      DecodeCase{"cut_sequence", "\xD0", {kBad}},
                      DecodeCase{"overlong_slash", "\xC0\xAF", {kBad, kBad}},
                      DecodeCase{"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
                      DecodeCase{"beyond_unicode", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
                      DecodeCase{"windows1251_word", "\xC8\xE2", {kBad, kBad}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound counts characters, not bytes: 2 takes four of the eight bytes.
TEST(Utf8, DecodingStopsAtTheBound) {
    EXPECT_EQ(host::decode_utf8("абвг", 2), (std::vector<char32_t>{U'а', U'б'}));
}

TEST(Utf8, EncodingRoundTripsAndReplacesWhatIsNoCharacter) {
    EXPECT_EQ(host::u32_to_utf8(U"Да ж\U0001F600"), "Да ж\xF0\x9F\x98\x80");
    std::string out;
    host::append_utf8(out, host::kMalformedCharacter);
    // A lone surrogate has no UTF-8 form, so it is replaced like the marker; both calls append to
    // the same string.
    host::append_utf8(out, 0xD800);
    EXPECT_EQ(out, "\uFFFD\uFFFD");
    EXPECT_EQ(host::utf8_to_u32("a\xFF"), U"a\uFFFD");
}

TEST(Utf8, LengthAndPrefixCountCharactersNotBytes) {
    EXPECT_EQ(host::utf8_length("Вопрос"), 6u);
    // The literal is split because "b" is a hex digit and would join the escape.
    EXPECT_EQ(host::utf8_length("a\xFF"
                                "b"),
              3u);
    EXPECT_EQ(host::utf8_prefix("Вопрос", 3), "Воп");
    // A prefix longer than the text gives the whole text.
    EXPECT_EQ(host::utf8_prefix("ab", 5), "ab");
    EXPECT_EQ(host::utf8_prefix("", 0), "");
    EXPECT_TRUE(host::is_valid_utf8("Выход"));
    EXPECT_FALSE(host::is_valid_utf8("\xC2"));
}

}  // namespace
