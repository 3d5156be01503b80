/*
 * Checks the pieces that set up a task and its input: the variant number from a surname, numbers
 * written and read as text, the random draw of load, length and coefficient with their captions,
 * and the filter for typed digits. Most tests are tables of inputs with expected results. The draw
 * is made repeatable by passing in a source of numbers instead of a random one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "column_task.h"
#include "digit_filter.h"
#include "number_text.h"

namespace buckra {
namespace {

// The variant is the sum of the character codes modulo 24, taken after upper-casing. For ИВАНОВ
// that is 1191 = 49 * 24 + 15, so 15, and small letters give the same.
TEST(VariantNumber, SumsUpperCasedWindows1251Codes) {
    struct Case {
        std::string surname;
        int variant;
    };
    const Case cases[] = {
        {"ИВАНОВ", 15},  // 200 + 194 + 192 + 205 + 206 + 194 = 1191
        {"иванов", 15},
        {"SMITH", 5},  // 389
        {"smith", 5},
        {"А", 0},  // 192
        {"ёЁ", (168 + 168) % 24},
        {"A B", (65 + 32 + 66) % 24},  // blanks count
        {"€", 136 % 24},               // a code-page sign that is no letter
        {"漢", 63 % 24},               // outside the code page: "?"
    };
    for (const Case& c : cases) EXPECT_EQ(variant_number(c.surname), c.variant) << c.surname;
}

TEST(VariantNumber, LongSurnamesDoNotOverflow) {
    // 1000 letters Я (223) sum to 223000, far beyond a 16-bit sum.
    std::string surname;
    // Each Я is two bytes in UTF-8 but must count once, with its code-page value.
    for (int k = 0; k < 1000; ++k) surname += "Я";
    EXPECT_EQ(variant_number(surname), 223000 % 24);
}

// A number that is not negative gets a blank in place of the sign, and the zero before the point
// is dropped. The second argument is the count of significant digits: 12345678 has eight and needs
// an exponent at seven, while 999999.96 rounds to 1000000 and still fits.
TEST(NumberText, WritesCaptionsNumbers) {
    struct Case {
        double x;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 15, " .5"},
        {800, 15, " 800"},
        {0, 15, " 0"},
        {1e-5, 15, " 1E-05"},
        {0.0001, 15, " .0001"},
        {1.0 / 3, 15, " .333333333333333"},
        {-26.2, 15, "-26.2"},
        {11, 15, " 11"},
        {-0.25, 15, "-.25"},
        {1e15, 15, " 1E+15"},
        {123456789012345, 15, " 123456789012345"},
        {2.5e-7, 15, " 2.5E-07"},
        {1.5e100, 15, " 1.5E+100"},
        {0.1 + 0.2, 15, " .3"},
        {4, 7, " 4"},
        {1.0 / 3, 7, " .3333333"},
        {12345678, 7, " 1.234568E+07"},
        {999999.96, 7, " 1000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.x, c.digits), c.text) << c.x;
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2.
// Where no number starts the text, the result is 0 and not an error.
TEST(NumberText, LeadingNumberValueReadsTheLongestNumber) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {"12.5", 12.5}, {"1.2.3", 1.2}, {"007", 7},
        {".50", 0.5}, {".", 0},       {"5x", 5},      {"x5", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leading_number_value(text), value) << text;
}

// Hands out the given values in turn.
UniformSource sequence(std::vector<double> values) {
    // The position is held by a shared pointer, so copies of the source continue one sequence
    // instead of each starting again.
    auto next = std::make_shared<std::size_t>(0);
    // After the last value the sequence starts over. The list must not be empty, as the remainder
    // would then divide by zero.
    return [values, next] { return values.at((*next)++ % values.size()); };
}

TEST(TaskValues, DrawLoadLengthAndCoefficientInThisOrder) {
    struct Case {
        std::vector<double> draws;
        float P, L;
        double mu;
        const char* coefficient_caption;
    };
    // The draws fall into equal parts of [0, 1): halves for the load, thirds for the length,
    // quarters for the coefficient. In the second row 0.6 gives 900, 0.5 gives 5 and 0.3 gives
    // 0.7. Captions write a coefficient below 1 with its leading zero.
    const Case cases[] = {
        {{0.1, 0.1, 0.1}, 800, 4, 0.5, "Коэфициент приведения длины M = 0.5"},
        {{0.6, 0.5, 0.3}, 900, 5, 0.7, "Коэфициент приведения длины M = 0.7"},
        {{0.0, 0.99, 0.6}, 800, 6, 1, "Коэфициент приведения длины M =  1"},
        {{0.99, 0.0, 0.99}, 900, 4, 2, "Коэфициент приведения длины M =  2"},
    };
    for (const Case& c : cases) {
        ColumnTask task;
        draw_task_values(task, sequence(c.draws));
        EXPECT_EQ(task.P, c.P);
        EXPECT_EQ(task.L, c.L);
        EXPECT_EQ(task.mu, c.mu);
        EXPECT_EQ(length_coefficient_caption(task), c.coefficient_caption);
    }
}

TEST(TaskValues, CaptionsOfLoadLengthAndRequiredArea) {
    // phi_a keeps its default of 0.5, the divisor in the areas below; 112.5 cm² is shown cut to
    // 112.
    ColumnTask task;
    task.P = 900;
    task.L = 5;
    EXPECT_EQ(load_caption(task), "Нагрузка P =  900 кН");
    EXPECT_EQ(length_caption(task), "Длина стержня L =  5 м");
    // The area in cm²: 900 kN / 0.5 / 160000 kN/m² = 0.01125 m².
    EXPECT_EQ(required_area_caption(task), "Требуемая площадь сечения F =  112");
    task.P = 800;
    EXPECT_EQ(required_area_caption(task), "Требуемая площадь сечения F =  100");
}

TEST(TaskValues, SeededSourceRepeatsForOneSeedAndStaysInRange) {
    const UniformSource a = seeded_uniform_source(4711);
    const UniformSource b = seeded_uniform_source(4711);
    for (int k = 0; k < 1000; ++k) {
        const double x = a();
        // Both sources must advance once per round, or equal seeds would no longer give equal
        // values.
        EXPECT_EQ(x, b());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
    EXPECT_LT(seconds_since_midnight(), 86400u);
}

// The character before the caret is judged, and if it is not allowed it is removed and the caret
// moves back by one. This repeats until nothing changes: "ab" with the caret at 2 becomes "a" at
// 1, then "" at 0. Caret positions count characters, not bytes.
TEST(DigitFilter, KeepsDigitsAndPointsJudgingTheCharacterBeforeTheCaret) {
    struct Case {
        const char* text;
        int caret;
        const char* filtered;
        int filtered_caret;
    };
    const Case cases[] = {
        {"5x", 2, "5", 1},         // a letter typed at the end goes
        {"x", 1, "", 0},           // a lone letter empties the box
        {"1.2.3", 5, "1.2.3", 5},  // several points are allowed
        {"90.", 3, "90.", 3},
        {"12x5", 3, "125", 2},   // typed in the middle: removed, the caret stays put
        {"1285", 3, "1285", 3},  // an allowed character typed in the middle
        {"x5", 0, "x5", 0},      // caret at the start: nothing judged
        {"ab", 2, "", 0},        // each removal is a change of its own
        {"5ж", 2, "5", 1},       // a Cyrillic letter is one character
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        const FilteredText f = digit_filter_settled(c.text, c.caret, kStripAllowed);
        EXPECT_EQ(f.text, c.filtered) << c.text;
        EXPECT_EQ(f.caret, c.filtered_caret) << c.text;
    }
}

}  // namespace
}  // namespace buckra
