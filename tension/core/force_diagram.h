#pragma once

#include <array>
#include <optional>
#include <vector>

#include "exercise_run.h"

namespace tensiq {

// The longitudinal-force diagram is measured in twips (15 to a pixel) from the
// top left corner of its picture; positive forces lie above the axis.
inline constexpr double kDiagramWidthTwips = 7335;
inline constexpr double kDiagramHeightTwips = 1935;
inline constexpr double kDiagramAxisY = 960;
inline constexpr double kDiagramTwipsPerForce = 8;
// Segment k of the diagram spans kDiagramBorders[k - 1] .. kDiagramBorders[k].
inline constexpr std::array<double, 4> kDiagramBorders = {0, 2350, 4880, 7320};
inline constexpr int kFixedLineWidth = 2;  // pixels; the force lines are one pixel wide

struct TwipPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct DiagramLine {
    TwipPoint from;
    TwipPoint to;
    int width = 1;  // pixels
    friend bool operator==(const DiagramLine&, const DiagramLine&) = default;
};

// The axis and the two segment borders, always shown.
std::array<DiagramLine, 3> diagram_fixed_lines();

// The line of segment 1, 2 or 3 from its near-end force to its far-end force.
// Forces beyond the picture's edge give points outside it; the painter clips them.
DiagramLine draw_force_segment(int segment, float near_force, float far_force);

// The fixed lines followed by the lines of the segments drawn so far.
std::vector<DiagramLine> force_diagram(const std::array<std::optional<DiagramSegment>, 3>& drawn);

// A twip coordinate of the diagram as a pixel of its picture (nearest pixel).
int diagram_pixel(double twips);

}  // namespace tensiq
