// What the parser hands to the evaluator: expressions as postfix code (so
// that running them needs no recursion, however long a chain of operators
// is) and statements as plain records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script_context.h"

namespace buckra::script {

enum class UnaryOperator { Negate, Identity, Not };

enum class BinaryOperator {
    Power,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Add,
    Subtract,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

// How an operand of a binary operator was written: a text compares with a
// number by converting only where the number is written as a literal.
enum class Literal { None, Number, Boolean, Text };

enum class OpCode {
    PushConstant,  // constants[constant]
    LoadName,      // name without parentheses: a variable, or a function without arguments
    LoadCall,      // name(argument_count values from the stack): an element or a call
    Unary,
    Binary,
};

struct Instruction {
    OpCode code = OpCode::PushConstant;
    std::size_t position = 0;
    std::uint32_t constant = 0;
    std::string key;       // the name folded to lower case
    std::string spelling;  // the name as written, for messages
    std::uint32_t argument_count = 0;
    UnaryOperator unary = UnaryOperator::Negate;
    BinaryOperator binary = BinaryOperator::Add;
    Literal left_literal = Literal::None;  // Binary: how each operand was written
    Literal right_literal = Literal::None;
};

struct Code {
    std::vector<Instruction> instructions;
    std::vector<Value> constants;  // the literals, by index
};

struct Declaration {
    std::string key;
    std::string spelling;
    std::size_t position = 0;
    // nullopt: a plain variable; empty: a dynamic array "a()"; otherwise
    // the upper bound of each dimension.
    std::optional<std::vector<std::size_t>> upper_bounds;
};

struct Statement {
    enum class Kind { Dim, Assign } kind = Kind::Assign;
    std::size_t position = 0;
    std::vector<Declaration> declarations;  // Dim
    std::string key;                        // Assign: the target
    std::string spelling;
    bool indexed = false;  // target written with parentheses
    std::vector<Code> indices;
    Code value;
};

using Program = std::vector<Statement>;

}  // namespace buckra::script
