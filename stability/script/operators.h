// The language's operators on variant values: which type each result has,
// when Integer results widen to Long and Long to Double, and which inputs
// are a type mismatch, an overflow or a division by zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "program.h"
#include "script_context.h"

namespace buckra::script {

Value apply_unary(UnaryOperator op, const Value& operand, std::size_t position);

// How the two operands were written; only comparisons look at it.
struct OperandLiterals {
    Literal left = Literal::None;
    Literal right = Literal::None;
};

// Null passes through arithmetic, comparisons and most logic; & takes it as "".
Value apply_binary(BinaryOperator op, const Value& left, const Value& right, std::size_t position,
                   OperandLiterals literals = {});

// The number a value stands for in arithmetic (Empty 0, True -1, numeric
// text read as a Double); a type mismatch otherwise, and 94 for Null.
double numeric(const Value& value, std::size_t position);

// The value rounded half to even and held in a Long, as subscripts,
// integer division, Mod, And/Or/... and CLng take it.
std::int32_t to_long(const Value& value, std::size_t position);

// A Double result, or an overflow where it is not finite.
Value checked_double(double d, std::size_t position);

}  // namespace buckra::script
