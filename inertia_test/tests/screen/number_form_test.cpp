#include "number_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace inermo::screen {
namespace {

struct NumberCase {
    float value;
    const char* text;
};

TEST(NumberText, StandardSinglePrecisionForm) {
    const NumberCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {25.0f, " 25"},
        {-3.0f, "-3"},
        {2.0f, " 2"},   // the remaining-attempts counter
        {0.5f, " .5"},  // no zero before the point
        {-0.001f, "-.001"},
        {0.05f, " .05"},
        {3.14f, " 3.14"},
        {0.785f, " .785"},                       // task 5 with R = 1: 16 * 3.14 / 64
        {20.0f * 1000.0f / 12.0f, " 1666.667"},  // seven significant digits, rounded
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},  // eight digits need the exponent form
        {12345678.0f, " 1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {0.0123456f, " .0123456"},       // seven digits after the point still fit
        {0.01234567f, " 1.234567E-02"},  // .01234567 would need eight
        {1e-7f, " .0000001"},
        {1e-8f, " 1E-08"},
        {3.4e38f, " 3.4E+38"},
        // Below the normal range the value holds fewer digits; it prints as the shortest text
        // that stands for it.
        {1.0f / 9.99999968e37f, " 1E-38"},
        {-1e-39f, "-1E-39"},
        {1.17549435e-38f, " 1.175494E-38"},  // the smallest normal value
        {1.4e-45f, " 1E-45"},                // the smallest value of all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_text(c.value), c.text) << "value " << c.value;
    }
}

TEST(NumberText, NonFiniteValuesStayPrintable) {
    EXPECT_EQ(number_text(std::numeric_limits<float>::infinity()), " 3.402823E+38");
    EXPECT_EQ(number_text(-std::numeric_limits<float>::infinity()), "-3.402823E+38");
    EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " 0");
}

TEST(NumberText, PrintFormAddsOneTrailingBlank) {
    EXPECT_EQ(print_number_text(2.0f), " 2 ");
    EXPECT_EQ(print_number_text(-1.5f), "-1.5 ");
}

struct FormatCase {
    const char* format;
    std::vector<float> values;
    const char* text;
};

TEST(FormattedText, FieldsAndLiterals) {
    const FormatCase cases[] = {
        {"A=##  B=##", {24, 30}, "A=24  B=30"},
        {"A=##  B=##  C=##", {8, 30, 5}, "A= 8  B=30  C= 5"},
        {"##", {7.5f}, " 8"},  // halves round up
        {"##", {7.49f}, " 7"},
        {"##", {-5}, "-5"},                   // the sign takes a position
        {"##", {123}, "%123"},                // too wide: whole number after "%"
        {"###%", {1200.0f / 13.0f}, " 92%"},  // 12 of 13 tasks done
        {"###%", {100}, "100%"},
        {"###%", {0}, "  0%"},
        {"##.###", {3.14159f}, " 3.142"},
        {"##.###", {0.5f}, " 0.500"},
        {"##.###", {12.3456f}, "12.346"},
        {"##.###", {0}, " 0.000"},
        {"##.###", {-12.5f}, "%-12.500"},
        {"G = Z = ##.###", {9.8765f}, "G = Z =  9.877"},
        {"A=##  B=##", {24}, "A=24  B="},  // values run out: the text ends at the next field
        {"##", {1, 2, 3}, " 1 2 3"},       // fields run out: the format starts over
        {"no fields", {1}, "no fields"},
        {"1.5 # .x", {4}, "1.5 4 .x"},  // a point not followed by "#" stands as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatted_text(c.format, c.values), c.text) << "format \"" << c.format << "\"";
    }
}

TEST(FormattedText, FinalReportLines) {
    const std::vector<float> double_score{3.0f * 100.0f / 4.0f};
    EXPECT_EQ(formatted_text("   Оценка по двойным фигурам      :###%", double_score),
              "   Оценка по двойным фигурам      : 75%");
    const std::vector<float> total{12.0f * 100.0f / 13.0f};
    EXPECT_EQ(formatted_text("Ваша оценка по выполненым заданиям:###%", total),
              "Ваша оценка по выполненым заданиям: 92%");
}

}  // namespace
}  // namespace inermo::screen
