#pragma once

#include <array>
#include <string>

#include "complex_figures.h"
#include "task_catalogue.h"

namespace inermo::testing {

// The dimensions a run with the given seed draws, task by task. Keys never draw random numbers,
// so these hold whatever the student types.
struct RunDimensions {
    std::array<inermo::RectangleDimensions, 4> rectangles;  // tasks 1-4
    std::array<int, 2> radii{};                             // tasks 5, 6
    std::array<inermo::DoubleFigure, 4> doubles;            // tasks 7-10
    std::array<inermo::ComplexFigure, 3> complexes;         // tasks 11-13
};

RunDimensions dimensions_for_seed(double seed);

// The formula a student who knows the answer types for the driver's question of a task.
std::string right_formula(const RunDimensions& run, int task);

// Complex tasks: the centroid formula and the three distance formulas, in letters.
std::string centroid_formula(const inermo::ComplexFigure& figure);
std::array<std::string, 3> distance_formulas(const inermo::ComplexFigure& figure);

// Key script pieces: a formula ended by Enter, then Space for the verdict.
std::string answered(const std::string& formula);

// The keys of a whole task answered right at the first attempt (sub-steps included).
std::string right_task(const RunDimensions& run, int task);

// Line `row` (1-25) of a text dump.
std::string dump_row(const std::string& dump, int row);

}  // namespace inermo::testing
