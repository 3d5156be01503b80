#pragma once

#include <cstddef>
#include <string>

#include "form_state.h"

namespace buckra {

// The characters a formula row's label holds (5895 twips at the form's font).
inline constexpr std::size_t kRowLabelCharacters = 60;

// What a formula row's label shows. A caption that fits is shown as it is, with
// no tooltip. A longer one keeps its name prefix and its value suffix, and the
// formula is cut to what fits, ending in "…"; the whole caption, value and all,
// is then the tooltip.
struct RowCaption {
    std::string text;
    std::string tooltip;
};
RowCaption row_caption(const FormulaRow& row);

}  // namespace buckra
