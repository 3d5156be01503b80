#pragma once

#include <string>
#include <string_view>

#include "dimension_table.h"

namespace inermo {

inline constexpr std::string_view kDivisionByZero = "ДЕЛЕНИЕ НА 0";
inline constexpr std::string_view kNegativeBase = "ОСНОВАНИЕ МЕНЬШЕ 0";

// The outcome of evaluating a formula: a value, or an error text. On an error the value carries
// nothing; callers keep what they held before.
struct Evaluation {
    float value = 0.0F;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Replaces each letter a-j by the digits of its slot's value.
std::string substitute_letters(std::string_view typed, const DimensionTable& table);

// Reduces the text by rewriting: the innermost bracket first, inside it "^", then "*/", then
// "+-", each leftmost first, every partial result written back as its decimal text.
Evaluation evaluate(std::string_view substituted);

}  // namespace inermo
