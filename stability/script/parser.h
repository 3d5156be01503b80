// Second stage: tokens into statements and postfix expression code. Binary
// operators are read by one precedence-climbing loop over a table.
#pragma once

#include <string_view>

#include "program.h"

namespace buckra::script {

// Statements separated by newlines or ":"; fails on the first syntax error.
Program parse_program(std::string_view source);

// A single expression, nothing after it.
Code parse_expression(std::string_view source);

}  // namespace buckra::script
