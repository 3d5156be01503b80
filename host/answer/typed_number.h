#pragma once

#include <string>
#include <string_view>

// Reading the number a student types as an answer: a plain number or an
// arithmetic expression of numbers, evaluated once. One place for every
// exercise that takes typed numbers.
namespace host {

// How the trigonometric functions of an expression read and give angles.
enum class AngleUnit { radians, degrees };

enum class TypedNumberError {
    none,
    empty,       // nothing but blanks
    comma,       // a decimal comma: a hint, not a wrong answer
    syntax,      // not an expression of numbers
    not_finite,  // division by zero, the root of a negative number, overflow
    too_long,    // over kTypedNumberMaxLength bytes
};

struct TypedNumber {
    TypedNumberError error = TypedNumberError::none;
    double value = 0;
    std::string message;  // a Russian sentence for the student; empty when the text was read
    bool ok() const { return error == TypedNumberError::none; }
};

inline constexpr std::size_t kTypedNumberMaxLength = 300;

// Numbers with a decimal point and an optional exponent (2.5e-3), + - * / ^,
// brackets, the functions sqrt, sin, cos, tg, arctg and the constant pi.
// With AngleUnit::degrees sin, cos and tg take degrees and arctg gives them.
// Anything else — letters, other signs, text that is not UTF-8 — is refused
// with a message; nothing throws.
TypedNumber read_typed_number(std::string_view text, AngleUnit angles = AngleUnit::radians);

}  // namespace host
