#include "row_caption.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "utf8.h"

namespace buckra {
namespace {

// A formula of n characters: "b(0)+" repeated, cut to n.
std::string formula_of(std::size_t n) {
    std::string text;
    while (text.size() < n) text += "b(0)+";
    text.resize(n);
    return text;
}

struct CaptionCase {
    const char* label;
    std::string caption;       // the row's whole caption
    std::string value_suffix;  // what the last evaluation appended
    std::string shown;         // what the label shows
    bool tooltip;              // whether the whole caption is the tooltip
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.label;
}

class RowCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(RowCaptionTest, ElidedWhereTheLabelIsFull) {
    const CaptionCase& c = GetParam();
    FormulaRow row;
    row.label4.caption = c.caption;
    row.value_suffix = c.value_suffix;
    const RowCaption shown = row_caption(row);
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.tooltip, c.tooltip ? c.caption : "");
    EXPECT_LE(host::utf8_length(shown.text), kRowLabelCharacters);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowCaptionTest,
    ::testing::Values(
        CaptionCase{"short_with_value", "C=h(0)/2 = 7", " = 7", "C=h(0)/2 = 7", false},
        CaptionCase{"bare_prefix", "I1=", "", "I1=", false},
        // 60 characters fit; 61 do not.
        CaptionCase{"exactly_full", "F=" + formula_of(58), "", "F=" + formula_of(58), false},
        CaptionCase{"one_too_many", "F=" + formula_of(59), "", "F=" + formula_of(57) + "…", true},
        // The value stays whole at the end; the formula gives way.
        CaptionCase{"long_with_value", "I2=" + formula_of(70) + " = 356.856", " = 356.856",
                    "I2=" + formula_of(46) + "… = 356.856", true},
        // A formula that holds "=" keeps its prefix from the first "=".
        CaptionCase{"formula_with_equals", "C1=(1=1)+" + formula_of(60) + " = 2", " = 2",
                    "C1=" + ("(1=1)+" + formula_of(60)).substr(0, 52) + "… = 2", true},
        // Characters, not bytes: a Cyrillic text in a string is never cut in two.
        CaptionCase{"cyrillic_counted_as_characters",
                    "C=Len(\"абвгдеёжзийклмнопрстуфхцчшщъыьэюяабвгдеёжзийклмнопрстуфхцч\")", "",
                    "C=Len(\"абвгдеёжзийклмнопрстуфхцчшщъыьэюяабвгдеёжзийклмнопрс…", true},
        // Without its value suffix (after Ok) the caption ends in the formula's head.
        CaptionCase{"after_ok_no_value", "C=" + formula_of(100), "", "C=" + formula_of(57) + "…",
                    true}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace buckra
