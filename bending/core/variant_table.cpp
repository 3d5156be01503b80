/*
 * Turns nine table rows into a bending task and describes it as text. A surname becomes a key, the
 * key's rows go to variant_for_rows, and that builds and solves one candidate after another until
 * unsound_reason returns nothing. The search uses no random numbers: it starts from the picked
 * rows and moves in a fixed order.
 */
#include "variant_table.h"

#include <cstdio>

#include "solution.h"

namespace epyura {
namespace {

std::size_t column(Column c) {
    return static_cast<std::size_t>(c);
}

// How many rows the directions, and then the magnitudes of the loads, may move
// on in the search for a sound task.
constexpr int kSearchSteps = kLetterRows * kLetterRows * kLetterRows;

// %g keeps six significant digits and drops trailing zeros, which also hides the rounding error
// left when node positions are subtracted.
std::string number_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

}  // namespace

// Each bit of the row is one direction: row 5 is binary 101, so the force points up, the load
// down, and the couple turns counter-clockwise.
Directions directions_row(int row) {
    return {(row & 1) != 0, (row & 2) != 0, (row & 4) != 0};
}

// Rows index the tables unchecked, so each must be within 0..7.
Variant build_variant(const std::array<int, kColumnCount>& rows) {
    Variant v;
    v.rows = rows;
    v.layout = kLayouts[rows[column(Column::layout)]];
    v.directions = directions_row(rows[column(Column::directions)]);
    const Layout& l = v.layout;

    const double lengths[3] = {kLengths1[rows[column(Column::length_1)]],
                               kLengths2[rows[column(Column::length_2)]],
                               kLengths3[rows[column(Column::length_3)]]};
    Beam& beam = v.beam;
    beam.supports = l.supports;
    beam.nodes.push_back(0);
    // Nodes are running sums: lengths 1 and 3 give nodes 0, 1, 4. A layout of two sections leaves
    // the third length unused.
    for (int i = 0; i < l.sections; ++i) beam.nodes.push_back(beam.nodes.back() + lengths[i]);
    if (l.support_b_node >= 0) beam.support_b = beam.nodes[l.support_b_node];

    if (l.force_node >= 0) {
        v.force = kForces[rows[column(Column::force)]];
        // The variant keeps the bare magnitude for display; only the beam gets the sign, up being
        // positive.
        beam.forces.push_back(
            {beam.nodes[l.force_node], v.directions.force_up ? v.force : -v.force});
    }
    if (l.couple_node >= 0) {
        v.couple = kCouples[rows[column(Column::couple)]];
        // Couples use the opposite sense to what one might expect from the flag: clockwise is the
        // positive one.
        beam.couples.push_back({beam.nodes[l.couple_node],
                                v.directions.couple_counter_clockwise ? -v.couple : v.couple});
    }
    const bool other_span = rows[column(Column::load_span)] >= kLetterRows / 2;
    const int from = other_span ? l.other_load_from : l.load_from;
    const int to = other_span ? l.other_load_to : l.load_to;
    if (from >= 0) {
        v.load = kLoads[rows[column(Column::load)]];
        beam.distributed.push_back(
            {beam.nodes[from], beam.nodes[to], v.directions.load_up ? v.load : -v.load});
    }
    return v;
}

Variant variant_for_rows(const std::array<int, kColumnCount>& rows) {
    // The step works as three base-8 digits. Step 75 is 1 * 64 + 1 * 8 + 3, so directions move by
    // 3, the force by 1, the load by 1 and the couple by 2.
    for (int step = 0; step < kSearchSteps; ++step) {
        // Every step starts again from the picked rows, so shifts do not add up between steps.
        std::array<int, kColumnCount> moved = rows;
        auto& directions = moved[column(Column::directions)];
        directions = (directions + step) % kLetterRows;
        // The force's row moves first, then the load's; the couple's with both.
        const int shift = step / kLetterRows;
        const int force_shift = shift % kLetterRows;
        const int load_shift = shift / kLetterRows;
        auto move = [&moved](Column c, int by) {
            moved[column(c)] = (moved[column(c)] + by) % kLetterRows;
        };
        move(Column::force, force_shift);
        move(Column::load, load_shift);
        move(Column::couple, force_shift + load_shift);
        Variant v = build_variant(moved);
        v.search_steps = step;
        // Step 0 tries the rows untouched, so a sound pick returns with search_steps 0. Otherwise
        // v.rows holds the moved rows.
        if (unsound_reason(v.beam, solve(v.beam)).empty()) return v;
    }
    // Not reached by any key (the variant walk's test shows it); the worked
    // example's beam keeps the run sound all the same.
    return build_variant({0, 0, 6, 0, 4, 4, 0, 0, 0});
}

std::optional<Variant> variant_for_surname(std::string_view surname) {
    const std::optional<SurnameKey> key = surname_key(surname);
    if (!key) return std::nullopt;
    return variant_for_rows(key->rows);
}

std::string variant_text(const Variant& v) {
    std::string text = "схема " + std::to_string(v.rows[column(Column::layout)] + 1) + ", l =";
    for (int i = 0; i < v.beam.section_count(); ++i) {
        text += (i ? " + " : " ") + number_text(v.beam.nodes[i + 1] - v.beam.nodes[i]);
    }
    text += " м";
    // A load absent from the layout has magnitude 0 and is left out of the text.
    if (v.force > 0) text += ", F = " + number_text(v.force) + (v.directions.force_up ? "↑" : "↓");
    if (v.load > 0) text += ", q = " + number_text(v.load) + (v.directions.load_up ? "↑" : "↓");
    if (v.couple > 0) {
        text +=
            ", M = " + number_text(v.couple) + (v.directions.couple_counter_clockwise ? "↺" : "↻");
    }
    return text;
}

}  // namespace epyura
