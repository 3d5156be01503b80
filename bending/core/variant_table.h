#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "beam.h"
#include "surname.h"

namespace epyura {

// One row of the scheme column: how the beam is held and where its loads stand.
// Nodes are numbered from the left end, 0..sections; -1 marks an absent load.
struct Layout {
    Supports supports = Supports::two_supports;
    int sections = 2;
    int support_b_node = -1;  // node of B; -1 for a cantilever
    int force_node = -1;
    int couple_node = -1;
    int load_from = -1;  // nodes between which q acts
    int load_to = -1;
    int other_load_from = -1;  // the span of q that the load-span column's rows 4..7 take
    int other_load_to = -1;
};

// The columns of the variant table, one per letter of the key, eight rows each.
enum class Column {
    layout,
    length_1,
    length_2,
    length_3,
    force,
    load,
    couple,
    directions,
    load_span,
};
inline constexpr std::size_t kColumnCount = 9;

inline constexpr std::array<Layout, kLetterRows> kLayouts = {{
    // Row 0 is the worked example's beam: F inside the span, q over the whole span.
    // supports, sections, B, F, M, q from, q to, other q from, other q to
    {Supports::two_supports, 2, 2, 1, -1, 0, 2, 1, 2},
    {Supports::two_supports, 3, 3, 1, 2, 0, 3, 0, 2},
    {Supports::two_supports, 3, 3, 2, 1, 0, 1, 1, 2},
    {Supports::overhang, 3, 2, 3, 1, 0, 2, 0, 3},
    {Supports::overhang, 3, 2, 1, -1, 2, 3, 1, 3},
    {Supports::overhang, 2, 1, -1, 2, 0, 2, 1, 2},
    {Supports::cantilever, 2, -1, 2, -1, 0, 1, 1, 2},
    {Supports::cantilever, 3, -1, 3, 2, 1, 2, 1, 3},
}};
// No length of one column is that of another: a beam is never symmetric by its lengths.
inline constexpr std::array<double, kLetterRows> kLengths1 = {1, 1.2, 1.5, 1.6, 1.8, 2, 2.2, 2.5};
inline constexpr std::array<double, kLetterRows> kLengths2 = {1.4, 1.7, 2.1, 2.4, 2.6, 2.8, 3, 3.3};
inline constexpr std::array<double, kLetterRows> kLengths3 = {0.6, 0.7, 0.8, 0.9,
                                                              1.1, 1.3, 1.9, 2.3};
inline constexpr std::array<double, kLetterRows> kForces = {10, 12, 15, 16, 20, 24, 25, 30};
inline constexpr std::array<double, kLetterRows> kLoads = {4, 5, 6, 8, 10, 12, 15, 16};
inline constexpr std::array<double, kLetterRows> kCouples = {8, 10, 12, 15, 18, 20, 24, 30};

// The directions column: which of F, q, M point the other way from
// "F down, q down, M clockwise".
struct Directions {
    bool force_up = false;
    bool load_up = false;
    bool couple_counter_clockwise = false;
};
Directions directions_row(int row);

// The task as the student reads it: magnitudes with their directions, and the beam.
struct Variant {
    std::array<int, kColumnCount>
        rows{};            // the row each column took, after the search for a sound task
    int search_steps = 0;  // how far the search for a sound task went (0: the rows as picked)
    Layout layout;
    double force = 0;   // F, кН (0 when the layout has none)
    double load = 0;    // q, кН/м
    double couple = 0;  // M, кН·м
    Directions directions;
    Beam beam;
};

// The task of the rows picked by a key's letters. Where those rows give a beam
// whose answers are not well separated, the directions column moves on to the
// next row; after each eight rows the row of F moves on by one, after each 64
// the row of q, and the row of M with both, until the task is sound.
Variant variant_for_rows(const std::array<int, kColumnCount>& rows);

// The variant of a surname; nullopt when the surname is refused.
std::optional<Variant> variant_for_surname(std::string_view surname_utf8);

// The beam of the rows exactly as picked, without the search for a sound task.
Variant build_variant(const std::array<int, kColumnCount>& rows);

// A short text of the task for the journal and the key: "схема 1, a=1 b=3, F=20↓ q=10↓".
std::string variant_text(const Variant& variant);

}  // namespace epyura
