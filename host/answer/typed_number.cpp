/*
 * Turns a typed answer into a finite number or a refusal with a sentence for the student. The text
 * first passes plain checks of length, blanks, comma and characters, each with its own early
 * return, and then goes to muParser. The parsers are kept between calls and given a new expression
 * each time. A parser exception and a value that is not finite both become refusals.
 */
#include "typed_number.h"

#include <muParser.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

// Multiplying by it turns degrees into radians, dividing turns them back: the arctangent of 1 is
// π/4, which gives 45.
constexpr double kDegree = std::numbers::pi / 180.0;

double sin_degrees(double x) {
    return std::sin(x * kDegree);
}
double cos_degrees(double x) {
    return std::cos(x * kDegree);
}
double tan_degrees(double x) {
    return std::tan(x * kDegree);
}
double atan_degrees(double x) {
    return std::atan(x) / kDegree;
}
// std::sin and its like are overloaded; these wrappers have one signature each, so their names can
// be handed to DefineFun and chosen with ?:.
double sin_radians(double x) {
    return std::sin(x);
}
double cos_radians(double x) {
    return std::cos(x);
}
double tan_radians(double x) {
    return std::tan(x);
}
double atan_radians(double x) {
    return std::atan(x);
}
double square_root(double x) {
    return std::sqrt(x);
}

// A parser with only the functions an answer may use; one per thread and
// angle unit, since setting one up costs more than judging an answer.
mu::Parser& parser_for(AngleUnit angles) {
    auto make = [](AngleUnit unit) {
        mu::Parser parser;
        // muParser starts with functions of its own, such as log and abs, which would be accepted
        // if they were not cleared.
        parser.ClearFun();
        parser.ClearConst();
        parser.ClearPostfixOprt();
        parser.DefineFun("sqrt", square_root);
        const bool degrees = unit == AngleUnit::degrees;
        parser.DefineFun("sin", degrees ? sin_degrees : sin_radians);
        parser.DefineFun("cos", degrees ? cos_degrees : cos_radians);
        parser.DefineFun("tg", degrees ? tan_degrees : tan_radians);
        parser.DefineFun("arctg", degrees ? atan_degrees : atan_radians);
        parser.DefineConst("pi", std::numbers::pi);
        return parser;
    };
    // Both parsers are built on a thread's first call, whichever unit it asks for. SetExpr changes
    // the parser, so the reference must stay within its thread.
    thread_local mu::Parser in_radians = make(AngleUnit::radians);
    thread_local mu::Parser in_degrees = make(AngleUnit::degrees);
    return angles == AngleUnit::degrees ? in_degrees : in_radians;
}

// The characters an answer can hold. The parser knows more operators
// (comparisons, logic, ?:), which have no place in an answer.
bool allowed(char c) {
    if (c >= '0' && c <= '9') return true;
    // Letters pass for the function names, pi and the exponent's e. An unknown name such as F gets
    // through here and is refused when the parser throws.
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 'A' && c <= 'Z') return true;
    switch (c) {
        case '.':
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '(':
        case ')':
        case ' ':
        case '\t':
            return true;
        default:
            return false;
    }
}

// The value stays 0, so a caller has to look at ok() before using it.
TypedNumber refused(TypedNumberError error, std::string message) {
    TypedNumber result;
    result.error = error;
    result.message = std::move(message);
    return result;
}

TypedNumber unreadable() {
    return refused(TypedNumberError::syntax,
                   "Не удается прочитать ответ: напишите число или выражение из чисел, "
                   "например 12.5 или (3+4)*2.");
}

}  // namespace

TypedNumber read_typed_number(std::string_view text, AngleUnit angles) {
    // The size is in bytes: a Cyrillic letter in UTF-8 counts as two.
    if (text.size() > kTypedNumberMaxLength) {
        return refused(TypedNumberError::too_long, "Ответ слишком длинный.");
    }
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return refused(TypedNumberError::empty, "Введите ответ.");
    }
    // Must come before the character check, which refuses a comma too but with the general
    // message.
    if (text.find(',') != std::string_view::npos) {
        return refused(TypedNumberError::comma,
                       "Дробную часть числа отделяйте точкой, а не запятой: 2.5, а не 2,5.");
    }
    for (const char c : text) {
        if (!allowed(c)) return unreadable();
    }
    try {
        mu::Parser& parser = parser_for(angles);
        parser.SetExpr(std::string(text));
        const double value = parser.Eval();
        // 1/0 gives infinity and sqrt(-1) NaN without an exception, so the value itself has to be
        // checked.
        if (!std::isfinite(value)) {
            return refused(TypedNumberError::not_finite,
                           "Значение выражения не определено: деление на нуль, корень из "
                           "отрицательного числа или слишком большое число.");
        }
        TypedNumber result;
        result.value = value;
        return result;
    } catch (const mu::Parser::exception_type&) {
        return unreadable();
    }
}

}  // namespace host
