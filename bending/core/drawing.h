#pragma once

#include <string>
#include <vector>

#include "exercise_run.h"
#include "variant_table.h"

namespace epyura {

// The picture under the question: the beam with its loads at the top, the
// diagram of Qy under it and that of Mz at the bottom, in pixels of the
// picture (x to the right, y down; 560 × 330, the exercise screen's drawing).
inline constexpr double kDrawingWidth = 560;
inline constexpr double kDrawingHeight = 330;
inline constexpr double kBeamLeft = 72;
inline constexpr double kBeamRight = 500;
inline constexpr double kBeamY = 52;            // the beam's axis
inline constexpr double kShearAxisY = 160;      // Qy = 0
inline constexpr double kMomentAxisY = 268;     // Mz = 0
inline constexpr double kShearHalfHeight = 36;  // the largest |Qy| stands this far from its axis
inline constexpr double kMomentHalfHeight = 40;
inline constexpr double kHatchStep = 6;  // px between the hatch lines of a diagram

struct Point {
    double x = 0;
    double y = 0;
};

enum class Ink { black, diagram, load };

struct Segment {
    Point a, b;
    double width = 1;
    Ink ink = Ink::black;
};

// Where a caption stands against its point: centred on it, to its left or right
// (centred in height), above or below it (centred in width), or above or below it
// starting at the point (`_after`) or ending there (`_before`).
enum class Anchor {
    centre,
    left,
    right,
    above,
    below,
    above_after,
    above_before,
    below_after,
    below_before,
};

struct Caption {
    Point at;
    std::string text;
    Anchor anchor = Anchor::centre;
    bool bold = false;
};

struct Drawing {
    std::vector<Segment> segments;
    std::vector<std::vector<Point>> outlines;  // open polylines (curves, triangles)
    std::vector<Point> circles;                // small circles of radius 3 (rollers, the extremum)
    std::vector<Caption> captions;
};

// Where z lies across the picture.
double x_of(const Beam& beam, double z);

// The beam, its supports, its loads with their names and values, the section
// numbers and the lengths: drawn once the variant is chosen.
Drawing beam_drawing(const Variant& variant);

// The diagrams as far as the results hold their values: for each section whose
// two Qy (or Mz) values are known, its line (straight, or for Mz under q a
// parabola), the hatching between it and the axis, the sign and the values
// written at the points; z0 and its Mz marked once they are answered.
Drawing diagrams_drawing(const Variant& variant, const Solution& solution, const Results& results);

// Where a value of each diagram is drawn.
double shear_y(const Solution& solution, double shear);
double moment_y(const Solution& solution, double moment);

}  // namespace epyura
