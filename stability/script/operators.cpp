#include "operators.h"

#include <cmath>
#include <limits>
#include <string>

#include "conversions.h"
#include "diagnostics.h"
#include "sandbox_limits.h"

namespace buckra::script {
namespace {

// The numeric types in the order in which results widen.
enum class Rank { Integer, Long, Single, Double };

bool integral(Rank rank) {
    return rank == Rank::Integer || rank == Rank::Long;
}

struct Number {
    Rank rank = Rank::Integer;
    std::int64_t integer = 0;  // for Integer and Long
    double real = 0;           // for Single and Double
    double as_double() const { return integral(rank) ? static_cast<double>(integer) : real; }
};

Number to_number(const Value& value, std::size_t position) {
    switch (value.type()) {
        case ValueType::Empty:
            return Number{Rank::Integer, 0, 0};
        case ValueType::Boolean:
            return Number{Rank::Integer, value.as_boolean() ? -1 : 0, 0};
        case ValueType::Integer:
            return Number{Rank::Integer, value.as_integer(), 0};
        case ValueType::Long:
            return Number{Rank::Long, value.as_long(), 0};
        case ValueType::Single:
            return Number{Rank::Single, 0, value.as_single()};
        case ValueType::Double:
            return Number{Rank::Double, 0, value.as_double()};
        case ValueType::String: {
            NumberText text = read_number_text(value.as_string(), false);
            if (text.reading == NumberReading::TooLarge) fail(ErrorCode::Overflow, position);
            if (text.reading != NumberReading::Number) fail(ErrorCode::TypeMismatch, position);
            // "&hff" reads as an Integer, decimal text as a Double.
            return Number{Rank::Double, 0, to_double(text.value).value_or(0)};
        }
        case ValueType::Null:
            fail(ErrorCode::InvalidUseOfNull, position);
    }
    fail(ErrorCode::TypeMismatch, position);
}

// An integral result of the given rank, widened while it does not fit.
Value widened(std::int64_t n, Rank rank) {
    if (rank == Rank::Integer && n >= std::numeric_limits<std::int16_t>::min() &&
        n <= std::numeric_limits<std::int16_t>::max())
        return Value::from_integer(static_cast<std::int16_t>(n));
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
        return Value::from_long(static_cast<std::int32_t>(n));
    return Value::from_double(static_cast<double>(n));
}

// The rank of a result of + - *: the wider one, except that a Long beside a
// Single gives a Double (a Single cannot hold every Long).
Rank wider(Rank a, Rank b) {
    if ((a == Rank::Long && b == Rank::Single) || (a == Rank::Single && b == Rank::Long))
        return Rank::Double;
    return a > b ? a : b;
}

// A Single result, or a Double where a Single cannot hold it.
Value single_or_double(double d, std::size_t position) {
    if (std::fabs(d) <= std::numeric_limits<float>::max())
        return Value::from_single(static_cast<float>(d));
    return checked_double(d, position);
}

Value arithmetic(BinaryOperator op, const Value& left, const Value& right, std::size_t position) {
    Number a = to_number(left, position);
    Number b = to_number(right, position);
    Rank rank = wider(a.rank, b.rank);
    if (integral(rank)) {
        switch (op) {
            case BinaryOperator::Add:
                return widened(a.integer + b.integer, rank);
            case BinaryOperator::Subtract:
                return widened(a.integer - b.integer, rank);
            case BinaryOperator::Multiply:
                return widened(a.integer * b.integer, rank);
            default:
                break;
        }
    }
    double x = a.as_double();
    double y = b.as_double();
    double r = 0;
    switch (op) {
        case BinaryOperator::Add:
            r = x + y;
            break;
        case BinaryOperator::Subtract:
            r = x - y;
            break;
        case BinaryOperator::Multiply:
            r = x * y;
            break;
        default:
            fail(ErrorCode::InternalError, position);
    }
    // Two Singles in double precision, rounded once to a Single, give the
    // Single the operation itself gives.
    return rank == Rank::Single ? single_or_double(r, position) : checked_double(r, position);
}

Value divide(const Value& left, const Value& right, std::size_t position) {
    double x = numeric(left, position);
    double y = numeric(right, position);
    if (y == 0) fail(x == 0 ? ErrorCode::Overflow : ErrorCode::DivisionByZero, position);
    return checked_double(x / y, position);
}

Value power(const Value& left, const Value& right, std::size_t position) {
    double x = numeric(left, position);
    double y = numeric(right, position);
    if ((x < 0 && y != std::floor(y)) || (x == 0 && y < 0))
        fail(ErrorCode::InvalidProcedureCall, position);
    return checked_double(std::pow(x, y), position);
}

// Integer division and Mod work on whole numbers: Integer when both sides
// are Integer-like, else Long.
Rank integral_rank(const Value& v) {
    switch (v.type()) {
        case ValueType::Empty:
        case ValueType::Boolean:
        case ValueType::Integer:
            return Rank::Integer;
        default:
            return Rank::Long;
    }
}

Value integer_division(BinaryOperator op, const Value& left, const Value& right,
                       std::size_t position) {
    std::int64_t a = to_long(left, position);
    std::int64_t b = to_long(right, position);
    if (b == 0) fail(ErrorCode::DivisionByZero, position);
    Rank rank = wider(integral_rank(left), integral_rank(right));
    std::int64_t r = op == BinaryOperator::IntegerDivide ? a / b : a % b;
    Value result = widened(r, rank);
    if (result.type() == ValueType::Double) fail(ErrorCode::Overflow, position);
    return result;
}

// Null joins as "", and two Nulls give Null.
Value concatenate(const Value& left, const Value& right, std::size_t position) {
    if (left.is_null() && right.is_null()) return Value::null();
    std::string text = left.is_null() ? std::string() : to_cstr(left);
    std::string tail = right.is_null() ? std::string() : to_cstr(right);
    if (text.size() + tail.size() > kMaxStringLength) fail(ErrorCode::OutOfStringSpace, position);
    text += tail;
    return Value::from_string(std::move(text));
}

Value add(const Value& left, const Value& right, std::size_t position) {
    bool left_text = left.type() == ValueType::String;
    bool right_text = right.type() == ValueType::String;
    // Text joins text; Empty counts as "" beside text.
    if ((left_text && (right_text || right.is_empty())) || (right_text && left.is_empty()))
        return concatenate(left, right, position);
    return arithmetic(BinaryOperator::Add, left, right, position);
}

bool is_number(const Value& v) {
    switch (v.type()) {
        case ValueType::Boolean:
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::Single:
        case ValueType::Double:
            return true;
        default:
            return false;
    }
}

// A text beside a number, by the language's rules: beside a Boolean literal
// it is a type mismatch; beside a number literal it is read as a number
// ("42" = 42, "&hff" = 255; one that holds none is a type mismatch); beside a
// number held in a variable or given by an expression nothing is converted
// and the number is the smaller. Returns the order of text against number.
int compare_text_with_number(const Value& text, const Value& number, Literal number_literal,
                             bool text_left, std::size_t position) {
    if (number_literal == Literal::Boolean) fail(ErrorCode::TypeMismatch, position);
    if (number_literal == Literal::Number) {
        const Number a = to_number(text, position);
        const Number b = to_number(number, position);
        const double x = a.as_double();
        const double y = b.as_double();
        const int c = x < y ? -1 : x > y ? 1 : 0;
        return text_left ? c : -c;
    }
    return text_left ? 1 : -1;
}

// -1, 0 or 1 for left < right, equal, greater, by the language's rules for
// mixed operands: Empty is 0 beside a number and "" beside text; a text
// beside a number as compare_text_with_number says.
int compare(const Value& left, const Value& right, std::size_t position, OperandLiterals literals) {
    if (left.is_empty() && right.is_empty()) return 0;
    bool left_text = left.type() == ValueType::String;
    bool right_text = right.type() == ValueType::String;
    if (left_text && right_text) {
        int c = left.as_string().compare(right.as_string());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (left_text && right.is_empty()) return left.as_string().empty() ? 0 : 1;
    if (right_text && left.is_empty()) return right.as_string().empty() ? 0 : -1;
    if (left_text && is_number(right))
        return compare_text_with_number(left, right, literals.right, true, position);
    if (right_text && is_number(left))
        return compare_text_with_number(right, left, literals.left, false, position);
    Number a = to_number(left, position);
    Number b = to_number(right, position);
    if (integral(a.rank) && integral(b.rank))
        return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
    double x = a.as_double();
    double y = b.as_double();
    return x < y ? -1 : x > y ? 1 : 0;
}

Value comparison(BinaryOperator op, const Value& left, const Value& right, std::size_t position,
                 OperandLiterals literals) {
    int c = compare(left, right, position, literals);
    bool result = false;
    switch (op) {
        case BinaryOperator::Equal:
            result = c == 0;
            break;
        case BinaryOperator::NotEqual:
            result = c != 0;
            break;
        case BinaryOperator::Less:
            result = c < 0;
            break;
        case BinaryOperator::Greater:
            result = c > 0;
            break;
        case BinaryOperator::LessEqual:
            result = c <= 0;
            break;
        case BinaryOperator::GreaterEqual:
            result = c >= 0;
            break;
        default:
            fail(ErrorCode::InternalError, position);
    }
    return Value::from_boolean(result);
}

// Whether a value is all bits clear (False, 0) or all bits set (True, -1),
// the sides that decide And and Or without looking at a Null beside them.
bool all_clear(const Value& v, std::size_t position) {
    return !v.is_null() && to_long(v, position) == 0;
}
bool all_set(const Value& v, std::size_t position) {
    return !v.is_null() && to_long(v, position) == -1;
}

// Null in And, Or, Imp: False And Null is False, True Or Null is True,
// False Imp Null and Null Imp True are True; otherwise the result is Null.
Value logical_with_null(BinaryOperator op, const Value& left, const Value& right,
                        std::size_t position) {
    const Value& other = left.is_null() ? right : left;
    switch (op) {
        case BinaryOperator::And:
            if (all_clear(other, position)) return other;
            break;
        case BinaryOperator::Or:
            if (all_set(other, position)) return other;
            break;
        case BinaryOperator::Imp:
            if (all_clear(left, position) && left.type() == ValueType::Boolean)
                return Value::from_boolean(true);
            if (all_set(right, position) && right.type() == ValueType::Boolean)
                return Value::from_boolean(true);
            break;
        default:
            break;
    }
    if (!other.is_null()) to_long(other, position);  // "x" And Null is still a type mismatch
    return Value::null();
}

// And, Or, Xor, Eqv, Imp: logical on two Booleans, bitwise otherwise.
Value logical(BinaryOperator op, const Value& left, const Value& right, std::size_t position) {
    std::int32_t a = to_long(left, position);
    std::int32_t b = to_long(right, position);
    std::int32_t r = 0;
    switch (op) {
        case BinaryOperator::And:
            r = a & b;
            break;
        case BinaryOperator::Or:
            r = a | b;
            break;
        case BinaryOperator::Xor:
            r = a ^ b;
            break;
        case BinaryOperator::Eqv:
            r = ~(a ^ b);
            break;
        case BinaryOperator::Imp:
            r = ~a | b;
            break;
        default:
            fail(ErrorCode::InternalError, position);
    }
    if (left.type() == ValueType::Boolean && right.type() == ValueType::Boolean)
        return Value::from_boolean(r != 0);
    return widened(r, wider(integral_rank(left), integral_rank(right)));
}

}  // namespace

double numeric(const Value& value, std::size_t position) {
    return to_number(value, position).as_double();
}

std::int32_t to_long(const Value& value, std::size_t position) {
    Number n = to_number(value, position);
    if (integral(n.rank)) return static_cast<std::int32_t>(n.integer);
    double r = round_half_even(n.real);
    if (!(r >= std::numeric_limits<std::int32_t>::min() &&
          r <= std::numeric_limits<std::int32_t>::max()))
        fail(ErrorCode::Overflow, position);
    return static_cast<std::int32_t>(r);
}

Value checked_double(double d, std::size_t position) {
    if (!std::isfinite(d)) fail(ErrorCode::Overflow, position);
    return Value::from_double(d);
}

Value apply_unary(UnaryOperator op, const Value& operand, std::size_t position) {
    if (operand.is_null()) return Value::null();
    switch (op) {
        case UnaryOperator::Identity:
            return operand;
        case UnaryOperator::Negate: {
            Number n = to_number(operand, position);
            if (n.rank == Rank::Single) return Value::from_single(static_cast<float>(-n.real));
            if (n.rank == Rank::Double) return Value::from_double(-n.real);
            return widened(-n.integer, n.rank);
        }
        case UnaryOperator::Not: {
            std::int32_t n = to_long(operand, position);
            if (operand.type() == ValueType::Boolean)
                return Value::from_boolean(!operand.as_boolean());
            return widened(~n, integral_rank(operand));
        }
    }
    fail(ErrorCode::InternalError, position);
}

Value apply_binary(BinaryOperator op, const Value& left, const Value& right, std::size_t position,
                   OperandLiterals literals) {
    if (left.is_null() || right.is_null()) {
        switch (op) {
            case BinaryOperator::Concatenate:
                return concatenate(left, right, position);
            case BinaryOperator::And:
            case BinaryOperator::Or:
            case BinaryOperator::Imp:
                return logical_with_null(op, left, right, position);
            default:
                return Value::null();
        }
    }
    switch (op) {
        case BinaryOperator::Power:
            return power(left, right, position);
        case BinaryOperator::Multiply:
        case BinaryOperator::Subtract:
            return arithmetic(op, left, right, position);
        case BinaryOperator::Add:
            return add(left, right, position);
        case BinaryOperator::Divide:
            return divide(left, right, position);
        case BinaryOperator::IntegerDivide:
        case BinaryOperator::Modulo:
            return integer_division(op, left, right, position);
        case BinaryOperator::Concatenate:
            return concatenate(left, right, position);
        case BinaryOperator::Equal:
        case BinaryOperator::NotEqual:
        case BinaryOperator::Less:
        case BinaryOperator::Greater:
        case BinaryOperator::LessEqual:
        case BinaryOperator::GreaterEqual:
            return comparison(op, left, right, position, literals);
        case BinaryOperator::And:
        case BinaryOperator::Or:
        case BinaryOperator::Xor:
        case BinaryOperator::Eqv:
        case BinaryOperator::Imp:
            return logical(op, left, right, position);
    }
    fail(ErrorCode::InternalError, position);
}

}  // namespace buckra::script
