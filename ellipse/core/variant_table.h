#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "properties.h"
#include "section.h"

namespace ellipsa {

// The task is chosen by the first nine letters of the surname: each letter picks
// a row 0..9 of its own column of the variant table.
inline constexpr std::size_t kKeyLength = 9;
inline constexpr int kRowCount = 10;
using Rows = std::array<int, kKeyLength>;

// The kinds of section; letter 1 chooses the kind (row / 2) and whether it is
// mirrored left to right (odd rows).
enum class Shape { plate_angle, plate_zed, ibeam_plate, channel_plate, turned_channel_plate };
inline constexpr int kShapeCount = 5;

// One column of the variant table: which letter chooses it and what its ten
// rows mean, for the README and the answer key.
struct VariantColumn {
    int letter = 0;            // 2..9
    std::string_view meaning;  // "толщина вертикального листа, см"
    std::array<std::string_view, kRowCount> rows;
};

struct ShapeDescription {
    Shape shape = Shape::plate_angle;
    std::string_view name;  // "уголок из двух листов"
    std::span<const VariantColumn> columns;
};
std::span<const ShapeDescription> shape_descriptions();

struct Task {
    std::string key;   // the nine letters, UTF-8
    Rows rows{};       // as the letters chose them
    Rows used_rows{};  // after the shift that makes the task well posed
    Shape shape = Shape::plate_angle;
    bool mirror = false;
    Section section;
};

// The section the rows describe, with its marked corner at the origin.
Section build_section(const Rows& rows);

// Whether the section's answers are all finite and well apart: inclined principal
// axes (8°..82° and at least 2° away from 45°, so that there is no axis of
// symmetry and the principal axes are well defined), Jmax at least 1.2 Jmin, and a
// product of inertia well outside its tolerance of zero.
bool well_posed(const SectionProperties& p);

// The task of the rows: where they give a section that is not well posed, the
// rows of the kind's last two letters move on (the last one first) to the first
// combination that is. nullopt only if none is (the variant walk rules that out).
std::optional<Task> task_for_rows(const Rows& rows);

// The row of a capital Russian letter (Ё counts as Е), or nullopt.
std::optional<int> letter_row(char32_t letter);

inline constexpr std::string_view kSurnameRefusal = "Фамилия введена неправильно";

// The key from the surname (blanks around it left out, a short one repeated from
// its start, a long one cut) and the task; nullopt for an empty surname or any
// character of the key that is not a capital Russian letter.
std::optional<Task> choose_task(std::string_view surname_utf8);

// "уголок из двух листов: лист 2×12, лист 8×2" (mirrored: "…, зеркально").
std::string variant_text(const Task& task);

}  // namespace ellipsa
