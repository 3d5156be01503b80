#include "formula_mode.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "decimal_text.h"
#include "evaluator.h"
#include "line_editor.h"
#include "number_form.h"

namespace inermo::cli {

std::optional<inermo::DimensionTable> parse_letter_values(const std::vector<std::string>& arguments,
                                                          std::string& error) {
    inermo::DimensionTable table;
    for (const std::string& argument : arguments) {
        const bool shaped =
            argument.size() >= 3 && argument[0] >= 'a' && argument[0] <= 'j' && argument[1] == '=';
        if (!shaped) {
            error = "\"" + argument +
                    "\" is not a letter a-j, \"=\" and a value (such as a=20, b=2.5 or c=1e-4)";
            return std::nullopt;
        }
        const std::string_view text = std::string_view(argument).substr(2);
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range) {
            error = "\"" + argument + "\": the value is beyond single precision";
            return std::nullopt;
        }
        if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
            error = "\"" + argument + "\": \"" + std::string(text) +
                    "\" is not a number (such as 20, 2.5 or 1e-4)";
            return std::nullopt;
        }
        if (value < 0) {
            error = "\"" + argument +
                    "\": the value is negative; the letters stand for dimensions, which are not";
            return std::nullopt;
        }
        if (value > std::numeric_limits<float>::max()) {
            error = "\"" + argument + "\": the value is beyond single precision";
            return std::nullopt;
        }
        table[argument[0]] = static_cast<float>(value);
    }
    return table;
}

std::string formula_outcome(std::string_view line, const inermo::DimensionTable& table) {
    inermo::EditLine typed;
    for (char c : line) {
        if (c == '\r' || c == '\n' || c == screen::key::kEnter || c == screen::key::kEsc) continue;
        inermo::apply_key(typed, screen::key::character(c));
    }
    const inermo::Evaluation result =
        inermo::evaluate(inermo::substitute_letters(typed.text, table));
    if (!result.ok()) return result.error;
    return screen::number_text(result.value);
}

}  // namespace inermo::cli
