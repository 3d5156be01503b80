/*
 * Checks which typed answers are read as numbers and how the others are refused. read_typed_number
 * evaluates a number or an expression and returns a value, an error kind and a message; the
 * message is empty on success and filled on refusal. Trigonometric functions follow the angle unit
 * passed in, and radians when none is given. The last cases cover the length limit and the
 * independence of one call from the next.
 */
#include "typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using host::AngleUnit;
using host::read_typed_number;
using host::TypedNumberError;

struct ReadCase {
    const char* text;
    double value;
};

// "-2^2" is -4 because the power binds tighter than the sign, while "2*-3" shows that a sign may
// follow an operator.
TEST(TypedNumber, ReadsNumbersAndExpressions) {
    const ReadCase cases[] = {
        {"40", 40},
        {" 12.5 ", 12.5},
        {"-3.25", -3.25},
        {".5", 0.5},
        {"5.", 5},
        {"2.5e-3", 0.0025},
        {"1E3", 1000},
        {"(3+4)*2", 14},
        {"533.33-240", 293.33},
        {"-2^2", -4},
        {"2*-3", -6},
        {"10/4", 2.5},
        {"sqrt(16)+1", 5},
        {"2*pi", 2 * 3.141592653589793},
    };
    for (const auto& c : cases) {
        const auto read = read_typed_number(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.message;
        // The tolerance is relative above 1 and absolute below: 1e-9 for 1000, 1e-12 for 0.0025.
        // Exact equality would be too strict, as 533.33-240 need not round to the double nearest
        // 293.33.
        EXPECT_NEAR(read.value, c.value, 1e-12 * std::max(1.0, std::abs(c.value))) << c.text;
        EXPECT_TRUE(read.message.empty());
    }
}

TEST(TypedNumber, AnglesInDegreesOrRadians) {
    EXPECT_NEAR(read_typed_number("arctg(1)", AngleUnit::degrees).value, 45, 1e-12);
    // 2*240/200 is 2.4, whose arctangent is 67.38 degrees, and half of that is 33.69. The expected
    // value has two decimals, hence the wider tolerance.
    EXPECT_NEAR(read_typed_number("0.5*arctg(2*240/(533.33-333.33))", AngleUnit::degrees).value,
                33.69, 0.005);
    EXPECT_NEAR(read_typed_number("tg(45)", AngleUnit::degrees).value, 1, 1e-12);
    EXPECT_NEAR(read_typed_number("sin(30)+cos(60)", AngleUnit::degrees).value, 1, 1e-12);
    EXPECT_NEAR(read_typed_number("arctg(1)").value, 3.141592653589793 / 4, 1e-12);
    EXPECT_NEAR(read_typed_number("sin(pi/2)").value, 1, 1e-12);
}

struct RefusedCase {
    // A std::string rather than a pointer, so that the case with a zero byte inside keeps both its
    // bytes.
    std::string text;
    TypedNumberError error;
};

// A comma has an error of its own that goes before the syntax error, even inside "max(1,2)".
// "10^400" is well formed but exceeds the range of a double, so it is refused for its result, as
// is the square root of -1.
TEST(TypedNumber, RefusesWithAMessage) {
    const RefusedCase cases[] = {
        {"", TypedNumberError::empty},
        {"  \t", TypedNumberError::empty},
        {"2,5", TypedNumberError::comma},
        {"max(1,2)", TypedNumberError::comma},
        {"abc", TypedNumberError::syntax},
        {"3+", TypedNumberError::syntax},
        {"2 3", TypedNumberError::syntax},
        {"(1", TypedNumberError::syntax},
        {"1<2", TypedNumberError::syntax},
        {"1?2:3", TypedNumberError::syntax},
        {"x=5", TypedNumberError::syntax},
        {"exp(1)", TypedNumberError::syntax},  // only the answer's own functions
        {"_pi", TypedNumberError::syntax},
        {"12 кН", TypedNumberError::syntax},
        {"\xff\xfe", TypedNumberError::syntax},
        {std::string("1\0", 2), TypedNumberError::syntax},
        {"5/0", TypedNumberError::not_finite},
        {"sqrt(-1)", TypedNumberError::not_finite},
        {"10^400", TypedNumberError::not_finite},
        {std::string(host::kTypedNumberMaxLength + 1, '1'), TypedNumberError::too_long},
    };
    for (const auto& c : cases) {
        const auto read = read_typed_number(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_FALSE(read.message.empty()) << c.text;
    }
}

TEST(TypedNumber, ALongestAllowedAnswerIsRead) {
    // The text grows by two from length 1, so it ends at the limit or one short of it. With n ones
    // its length is 2n-1, and the sum is (length+1)/2: "1+1+1" has length 5 and gives 3.
    std::string text = "1";
    while (text.size() + 2 <= host::kTypedNumberMaxLength) text += "+1";
    const auto read = read_typed_number(text);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(read.value, static_cast<double>((text.size() + 1) / 2));
}

// Guards against parser state that outlives a call: the three unclosed brackets must leave nothing
// behind for the "7".
TEST(TypedNumber, AnErrorDoesNotSpoilTheNextAnswer) {
    EXPECT_FALSE(read_typed_number("(((").ok());
    EXPECT_EQ(read_typed_number("7").value, 7);
}

}  // namespace
