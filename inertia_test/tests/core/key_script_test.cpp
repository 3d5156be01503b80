#include "key_script.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "formula_mode.h"
#include "png_writer.h"

namespace inermo::cli {
namespace {

namespace key = screen::key;

TEST(KeyScript, KeysNamesAndMarks) {
    const ParsedScript parsed =
        parse_key_script("a1 {enter}\n{shot:title-1}{home}{del}{code:33}{scan:72}{lbrace}\r\n");
    ASSERT_EQ(parsed.error, "");
    const std::vector<screen::Key> expected_keys = {key::character('a'),
                                                    key::character('1'),
                                                    key::character(' '),
                                                    key::character(key::kEnter),
                                                    key::extended(key::kScanHome),
                                                    key::extended(key::kScanDel),
                                                    key::character('!'),
                                                    key::extended(72),
                                                    key::character('{')};
    std::vector<screen::Key> keys;
    std::vector<std::string> marks;
    for (const ScriptStep& step : parsed.steps) {
        if (step.is_mark()) {
            marks.push_back(step.mark);
        } else {
            keys.push_back(step.key);
        }
    }
    EXPECT_EQ(keys, expected_keys);
    EXPECT_EQ(marks, std::vector<std::string>{"title-1"});
}

TEST(KeyScript, UnknownNamesAreReportedWithTheirLine) {
    for (const char* bad : {"ab\n{entr}", "{shot:}", "{shot:a b}", "{code:256}", "{enter"}) {
        EXPECT_NE(parse_key_script(bad).error, "") << bad;
    }
    EXPECT_EQ(parse_key_script("ab\n{entr}").error, "line 2: unknown key name {entr}");
}

TEST(FormulaMode, ResultsAndErrors) {
    std::string error;
    const auto table = parse_letter_values({"a=20", "b=10", "j=.5"}, error);
    ASSERT_TRUE(table.has_value()) << error;
    EXPECT_EQ(formula_outcome("a*b^3/12", *table), " 1666.667");
    EXPECT_EQ(formula_outcome("j*2-3", *table), "-2");
    EXPECT_EQ(formula_outcome("10/(5-5)", *table), "ДЕЛЕНИЕ НА 0");
    // What the line editor does not admit never reaches the evaluator.
    EXPECT_EQ(formula_outcome("2 + 3, x", *table), " 5");
    for (const char* bad : {"k=1", "a=", "a=-1", "a=1e5", "a:1", "a=."}) {
        EXPECT_FALSE(parse_letter_values({bad}, error).has_value()) << bad;
    }
}

std::uint32_t read_u32(const std::string& s, std::size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) |
           (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

TEST(PngWriter, PaletteImageWithStoredBlocks) {
    // 300 x 300 indices need two stored blocks.
    constexpr int kSide = 300;
    std::vector<std::uint8_t> indices(kSide * kSide);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = std::uint8_t(i % 16);
    const std::array<std::uint32_t, 2> palette = {0x000000, 0xFF8000};
    const std::string png = encode_palette_png(kSide, kSide, indices, palette);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(read_u32(png, 16), std::uint32_t(kSide));
    EXPECT_EQ(png.substr(33 + 4, 4), "PLTE");
    EXPECT_EQ(read_u32(png, 33), 6U);
    // The image data: zlib header, then the stored blocks hold every row behind its filter byte.
    const std::size_t idat = 33 + 12 + 6;
    EXPECT_EQ(png.substr(idat + 4, 4), "IDAT");
    std::string raw;
    std::size_t at = idat + 8 + 2;
    for (bool last = false; !last;) {
        last = png[at] == 1;
        const std::size_t length = std::uint8_t(png[at + 1]) | (std::uint8_t(png[at + 2]) << 8);
        raw += png.substr(at + 5, length);
        at += 5 + length;
    }
    ASSERT_EQ(raw.size(), std::size_t((kSide + 1) * kSide));
    EXPECT_EQ(raw[0], '\0');
    EXPECT_EQ(std::uint8_t(raw[1 + 17]), 17 % 16);
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

}  // namespace
}  // namespace inermo::cli
