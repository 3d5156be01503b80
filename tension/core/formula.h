#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "bar_scheme.h"

namespace tensiq {

// What the names of a formula stand for during one evaluation: the scheme, and
// the areas F1..F3 and compliances Z1..Z3 that only the elongation questions set
// (0 otherwise).
struct FormulaNames {
    BarScheme scheme;
    std::array<double, 3> areas{};
    std::array<double, 3> compliances{};
};

// The longest inside of a bracket group the evaluator keeps.
inline constexpr std::size_t kMaxBracketInner = 36;

// How the terms of a formula add up: force formulas fold every chain of products
// into a sum of nine slots; elongation formulas count only products of two to
// five factors.
enum class FormulaSum { folded, products };

// A formula's value and whether its main formula names Z1, Z2 and Z3.
struct FormulaReading {
    double value = 0;
    std::array<bool, 3> names_compliance{};
};

// The value of a typed formula (UTF-8, exactly as typed) on the
// fixed two-character grid of names and operators. A text outside the grammar still
// yields a value (which the check will in general find wrong); only a bracket group
// whose inside is longer than kMaxBracketInner characters is rejected (nullopt).
// Force formulas are computed in single precision, elongation formulas (with
// F, Z or HF) in double.
std::optional<FormulaReading> read_formula(std::string_view text, FormulaSum sum,
                                           const FormulaNames& names);

// The value as question 1..27 sums it (elongations for its elongation questions).
std::optional<double> evaluate_formula(std::string_view text, int question,
                                       const FormulaNames& names);

}  // namespace tensiq
