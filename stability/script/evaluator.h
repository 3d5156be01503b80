// Third stage: runs parsed statements and expression code against the
// global variables of one context.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "program.h"
#include "script_context.h"

namespace buckra::script {

struct Variable {
    std::string spelling;
    bool is_array = false;
    Value scalar;
    // Upper bound of each dimension; none while a dynamic array "a()" has
    // no size yet.
    std::vector<std::size_t> upper_bounds;
    std::vector<Value> elements;
};

struct Globals {
    std::unordered_map<std::string, Variable> variables;  // keyed by the folded name
    // What the variables hold together, kept within the sandbox bounds.
    std::size_t stored_text = 0;
    std::size_t stored_elements = 0;
};

Value evaluate_code(const Code& code, const Globals& globals);

// Runs the statements in order; the first failure stops the rest.
void execute_program(const Program& program, Globals& globals);

}  // namespace buckra::script
