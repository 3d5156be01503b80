#include "formula_mode.h"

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
        const std::string_view value = shaped ? std::string_view(argument).substr(2) : "";
        bool numeric = !value.empty();
        bool point = false;
        for (char c : value) {
            if (c == '.' && !point) {
                point = true;
            } else if (c < '0' || c > '9') {
                numeric = false;
            }
        }
        if (!numeric || value == ".") {
            error =
                "expected a letter a-j, \"=\" and a value that is not negative, such as a=20: " +
                argument;
            return std::nullopt;
        }
        table[argument[0]] = inermo::read_decimal(value);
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
