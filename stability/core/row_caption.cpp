#include "row_caption.h"

#include <string_view>

#include "column_exercise.h"
#include "utf8.h"

namespace buckra {

RowCaption row_caption(const FormulaRow& row) {
    const std::string& caption = row.label4.caption;
    if (host::utf8_length(caption) <= kRowLabelCharacters) return {caption, ""};

    const std::string prefix = name_prefix(caption);
    const bool has_suffix = !row.value_suffix.empty() && caption.ends_with(row.value_suffix);
    const std::string suffix = has_suffix ? row.value_suffix : "";
    const std::string formula = formula_part(row);
    constexpr std::string_view kEllipsis = "…";
    const std::size_t fixed = host::utf8_length(prefix) + host::utf8_length(suffix) + 1;
    // A value too long to leave room for any of the formula keeps its place all
    // the same: the value is what the row is for.
    const std::size_t room = fixed < kRowLabelCharacters ? kRowLabelCharacters - fixed : 0;
    std::string text = prefix;
    text += host::utf8_prefix(formula, room);
    text += kEllipsis;
    text += suffix;
    return {std::move(text), caption};
}

}  // namespace buckra
