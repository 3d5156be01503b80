/*
 * Checks how the encoding of a text is told from its raw bytes. unsupported_encoding must name
 * UTF-16 and UTF-32, by their byte order mark or by where the zero bytes fall, and give nullopt
 * for bytes that can be decoded. decode_utf8_or_windows1251 is then checked on the two encodings
 * that remain, and both must end as the same UTF-8 text.
 */
#include "text_file.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

struct EncodingCase {
    const char* name;
    // Bytes that contain zeros need the sv suffix: a view made from a plain literal ends at the
    // first zero, and the case would test less than it shows.
    std::string_view bytes;
    // nullopt says only that the encoding is not an unsupported one; the Windows-1251 and empty
    // cases expect it as well as the UTF-8 ones.
    std::optional<std::string_view> encoding;
};

class UnsupportedEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(UnsupportedEncodingTest, IsNamed) {
    EXPECT_EQ(host::unsupported_encoding(GetParam().bytes), GetParam().encoding);
}

// The literals are split because a hex escape takes in every hex digit after it, and "\0" followed
// by "1" would be read as one octal escape. The UTF-32 LE mark FF FE 00 00 begins with the UTF-16
// LE mark FF FE, so the longer one has to be tried first. "utf16le_bom" is five bytes long, FF FE
// 31 00 2C: the mark decides even when the last unit is cut. Without a mark the zeros decide: 31
// 00 30 00 is little-endian, 00 31 00 30 big-endian, and three zeros after each character mean
// UTF-32 LE.
INSTANTIATE_TEST_SUITE_P(Cases, UnsupportedEncodingTest,
                         ::testing::Values(EncodingCase{"utf8", "10,8.2,\r\n", std::nullopt},
                                           EncodingCase{"utf8_bom",
                                                        "\xEF\xBB\xBF"
                                                        "10,",
                                                        std::nullopt},
                                           EncodingCase{"windows1251",
                                                        "\xF8\xE2\xE5\xEB\xEB\xE5\xF0\xFB,",
                                                        std::nullopt},
                                           EncodingCase{"empty", "", std::nullopt},
                                           EncodingCase{"utf16le_bom",
                                                        "\xFF\xFE"
                                                        "1\0"
                                                        ","sv,
                                                        "UTF-16 LE"},
                                           EncodingCase{"utf16be_bom",
                                                        "\xFE\xFF\0"
                                                        "1"sv,
                                                        "UTF-16 BE"},
                                           EncodingCase{"utf32le_bom",
                                                        "\xFF\xFE\0\0"
                                                        "1\0\0\0"sv,
                                                        "UTF-32 LE"},
                                           EncodingCase{"utf32be_bom",
                                                        "\0\0\xFE\xFF\0\0\0"
                                                        "1"sv,
                                                        "UTF-32 BE"},
                                           EncodingCase{"utf16le_plain",
                                                        "1\0"
                                                        "0\0"
                                                        ",\0"
                                                        "8\0"sv,
                                                        "UTF-16 LE"},
                                           EncodingCase{"utf16be_plain",
                                                        "\0"
                                                        "1\0"
                                                        "0\0"
                                                        ",\0"
                                                        "8"sv,
                                                        "UTF-16 BE"},
                                           EncodingCase{"utf32le_plain",
                                                        "1\0\0\0"
                                                        "0\0\0\0"
                                                        ",\0\0\0"sv,
                                                        "UTF-32 LE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first text loses its byte order mark and is otherwise unchanged. The second is the same word
// in eight single bytes; F8 cannot start a UTF-8 sequence, so the whole text is read as
// Windows-1251.
TEST(TextFile, Utf8IsKeptAndAnythingElseIsWindows1251) {
    EXPECT_EQ(host::decode_utf8_or_windows1251("\xEF\xBB\xBFшвеллеры"), "швеллеры");
    EXPECT_EQ(host::decode_utf8_or_windows1251("\xF8\xE2\xE5\xEB\xEB\xE5\xF0\xFB"), "швеллеры");
}

}  // namespace
