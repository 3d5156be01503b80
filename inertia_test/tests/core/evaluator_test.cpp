#include "evaluator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "decimal_text.h"
#include "number_form.h"

namespace inermo {
namespace {

struct ValueCase {
    const char* formula;
    std::string_view text;  // the result as the test prints it
};

class EvaluatesTo : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatesTo, Text) {
    const ValueCase c = GetParam();
    const Evaluation result = evaluate(c.formula);
    EXPECT_TRUE(result.ok()) << c.formula << ": " << result.error;
    EXPECT_EQ(screen::number_text(result.value), c.text) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, EvaluatesTo,
    ::testing::Values(
        // Precedence: "^" before "*/" before "+-".
        ValueCase{"2+3*4", " 14"}, ValueCase{"2*3+4", " 10"}, ValueCase{"2+3^2", " 11"},
        ValueCase{"2*3^2", " 18"}, ValueCase{"12/2^2", " 3"}, ValueCase{"1+2*3^2-4/2", " 17"},
        // Each level associates to the left, "^" too.
        ValueCase{"2^3^2", " 64"}, ValueCase{"8/4/2", " 1"}, ValueCase{"10-4-3", " 3"},
        ValueCase{"8/2*4", " 16"},
        // Brackets, nested and innermost first.
        ValueCase{"(2+3)*2", " 10"}, ValueCase{"((1+2)*(3+4))^2", " 441"},
        ValueCase{"2*(3+(4-1)*2)", " 18"},
        // Minus signs: a leading or a doubled minus subtracts from an empty (zero) operand.
        ValueCase{"-2^2", "-4"}, ValueCase{"(-2)^2", " 4"}, ValueCase{"2*-3", "-3"},
        ValueCase{"-3", "-3"}, ValueCase{"5--3", " 2"}, ValueCase{"(0-3)*(0-4)", " 12"},
        ValueCase{"(0-2)^3", "-8"},
        // A bracket right behind a number joins the digits.
        ValueCase{"2(3)", " 23"},
        // An unclosed "(" stops the readings and a final text beginning with it reads as 0.
        ValueCase{"((2+3)", " 0"},
        // A ")" without "(" closes a bracket opened before the first character.
        ValueCase{"2+3)*2", " 10"},
        // Number readings.
        ValueCase{"1.5+.5", " 2"}, ValueCase{".", " 0"}, ValueCase{"", " 0"},
        ValueCase{"007", " 7"}, ValueCase{"1.2.3", " 1.2"}, ValueCase{"+", " 0"},
        ValueCase{"*", " 0"},
        // Every partial result is rounded to seven digits before the next step reads it: 1/3 is
        // .3333333, so 1/3*3 is .9999999, where single precision alone would give 1.
        ValueCase{"20*10^3/12", " 1666.667"}, ValueCase{"1/3*3", " .9999999"},
        // A power with a whole exponent takes a negative base; 0^0 is 1.
        ValueCase{"0^0", " 1"}, ValueCase{"2^(0-1)", " .5"},
        // Partial results of 10^7 and more, and tiny ones, are carried on in plain digits.
        ValueCase{"12345678*10/10", " 1.234568E+07"}, ValueCase{"1/300*300", " .9999999"},
        ValueCase{"10^20/10^19", " 10"}, ValueCase{"1/10^10*10^10", " 1"},
        // Below the normal single-precision range the value prints its own digits.
        ValueCase{"1/10^38", " 1E-38"},
        // Beyond single precision the value is carried on as the largest one of its sign.
        ValueCase{"99^99", " 3.402823E+38"}, ValueCase{"0-99^99", "-3.402823E+38"},
        ValueCase{"99^99-99^99", " 0"}, ValueCase{"99^99*99^99/99^99", " 1"}));

struct ErrorCase {
    const char* formula;
    std::string_view error;
};

class RejectedWith : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RejectedWith, Error) {
    const ErrorCase c = GetParam();
    EXPECT_EQ(evaluate(c.formula).error, c.error) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, RejectedWith,
    ::testing::Values(ErrorCase{"10/(5-5)", kDivisionByZero}, ErrorCase{"1/0", kDivisionByZero},
                      ErrorCase{"1/.", kDivisionByZero}, ErrorCase{"1/", kDivisionByZero},
                      // The error stops the evaluation although later text would be fine.
                      ErrorCase{"(1/0)+5", kDivisionByZero}, ErrorCase{"(-2)^0", kNegativeBase},
                      ErrorCase{"(0-8)^(1/3)", kNegativeBase},
                      ErrorCase{"(0-8)^(0-1/2)", kNegativeBase},
                      // Fractional exponents of size 1 or more have no real result either.
                      ErrorCase{"(0-8)^1.5", kNegativeBase},
                      // 0 to a negative power would divide by 0.
                      ErrorCase{"0^(0-1)", kDivisionByZero}));

TEST(Evaluator, SubstitutesLettersAndKeepsTheTypedText) {
    DimensionTable table;
    table['a'] = 20;
    table['b'] = 10;
    table['g'] = 12.5F;
    table['j'] = 0.25F;
    EXPECT_EQ(substitute_letters("a*b^3/12", table), "20*10^3/12");
    EXPECT_EQ(screen::number_text(evaluate(substitute_letters("a*b^3/12", table)).value),
              " 1666.667");
    EXPECT_EQ(substitute_letters("g-j+c", table), "12.5-.25+0");
    EXPECT_EQ(substitute_letters("ab", table), "2010");
    EXPECT_EQ(substitute_letters("", table), "");
}

TEST(DecimalText, ReadingAndResultTexts) {
    EXPECT_EQ(read_decimal("  1 2.5"), 12.5F);
    EXPECT_EQ(read_decimal("-4"), -4);
    EXPECT_EQ(read_decimal("3x4"), 3);
    EXPECT_EQ(read_decimal("(5"), 0);
    EXPECT_EQ(read_decimal(std::string(60, '9')), FLT_MAX);
    EXPECT_EQ(read_decimal("." + std::string(59, '0') + "1"), 0);

    EXPECT_EQ(result_text(25), " 25");
    EXPECT_EQ(result_text(-4), "_4");
    EXPECT_EQ(result_text(0.5F), " .5");
    EXPECT_EQ(result_text(12345678), " 12345680");
    EXPECT_EQ(result_text(-0.001F), "_.001");
    // Every result text reads back as the value it stands for.
    for (float v : {1e-20F, 3.333333e-3F, 1.5e12F, -7.25e9F, FLT_MAX, -FLT_MAX}) {
        std::string text = result_text(v);
        if (text[0] == '_') text[0] = '-';
        EXPECT_EQ(screen::number_text(read_decimal(text)), screen::number_text(v)) << text;
    }
}

}  // namespace
}  // namespace inermo
