// Number reading, formatting and rounding as the language does them, shared
// by the lexer (literals), the operators and the built-in functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script_context.h"

namespace buckra::script {

enum class NumberReading { Number, NotANumber, TooLarge };

struct NumberText {
    NumberReading reading = NumberReading::NotANumber;
    Value value;  // Integer, Long or Double when reading is Number
};

// Reads the whole of text as a number: blanks around it, a sign, decimal
// digits with "." as the point and an optional exponent, or &H / &O forms.
// Integral decimal text keeps the smallest of Integer, Long that holds it
// when integral_types is set; otherwise every decimal result is a Double.
NumberText read_number_text(std::string_view text, bool integral_types);

// The value of a hexadecimal or octal literal: up to 16 bits as an Integer,
// up to 32 bits as a Long, both two's complement (&HFFFF is -1).
std::optional<Value> integer_from_bits(std::uint64_t bits);

// Rounds half to even ("banker's rounding"): 2.5 -> 2, 3.5 -> 4.
double round_half_even(double x);

// Round(x, digits) on the 15-digit decimal form of x, half to even.
double round_to_digits(double x, int digits);

// Significant digits CStr writes of a Double and of a Single.
inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

// CStr of a number with up to `digits` significant digits: plain decimal
// while that form needs at most `digits` digits after the point ("0.00001",
// "0.000000000056789"), the exponent form below that ("1.99999997764826E-02")
// and from 10^digits on ("1E+15").
std::string format_number(double x, int digits);

// The smallest of Integer, Long that holds n, else nullopt.
std::optional<Value> integral_value(std::int64_t n);

}  // namespace buckra::script
