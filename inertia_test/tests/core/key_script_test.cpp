/*
 * Checks two text front ends: the parser that turns a key script into a list of steps, each a key
 * or a mark, and the formula mode that evaluates one formula over given letter values. The formula
 * tests follow the order the mode needs: letter assignments are parsed into a table first, and the
 * table then goes to formula_outcome with the formula.
 */
#include "key_script.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "formula_mode.h"
#include "png_writer.h"

namespace inermo::cli {
namespace {

namespace key = screen::key;

// The blank before {enter} is a key of its own, while the line breaks yield none. A brace has to
// be written {lbrace}, since a bare one opens a name.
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
    // Keys and marks are compared as two separate lists, so where a mark stands among the keys is
    // not checked.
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

// 256 is one above the largest byte value, and the last text lacks its closing brace.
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
    // The message must quote the whole assignment, not just the value.
    for (const char* bad : {"k=1", "a=", "a=-1", "a:1", "a=.", "a=1e39", "a=nan", "a=2x"}) {
        error.clear();
        EXPECT_FALSE(parse_letter_values({bad}, error).has_value()) << bad;
        EXPECT_NE(error.find(std::string("\"") + bad + "\""), std::string::npos) << error;
    }
    // Still the message of the loop's last entry, so "a=2x" has to stay last.
    EXPECT_NE(error.find("\"2x\" is not a number"), std::string::npos) << error;
    parse_letter_values({"a=-1"}, error);
    EXPECT_NE(error.find("negative"), std::string::npos) << error;
}

TEST(FormulaMode, ValuesInExponentForm) {
    std::string error;
    const auto table = parse_letter_values({"a=1e-4", "b=2.5E3", "c=5."}, error);
    ASSERT_TRUE(table.has_value()) << error;
    EXPECT_EQ(formula_outcome("a", *table), " .0001");
    EXPECT_EQ(formula_outcome("b*c", *table), " 12500");
}

}  // namespace
}  // namespace inermo::cli
