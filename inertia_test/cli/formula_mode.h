#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dimension_table.h"

namespace inermo::cli {

// Reads "a=20" style arguments into the table; the error text names the first bad argument.
std::optional<inermo::DimensionTable> parse_letter_values(const std::vector<std::string>& arguments,
                                                          std::string& error);

// What the test shows for a formula typed into its line: the line goes through the editor's
// keys (characters it does not admit are dropped, at most 60 are kept), the letters take the
// table's values, and the result is the printed number form or the evaluator's error text.
std::string formula_outcome(std::string_view line, const inermo::DimensionTable& table);

}  // namespace inermo::cli
