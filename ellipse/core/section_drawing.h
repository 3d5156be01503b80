#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise_run.h"
#include "properties.h"
#include "section.h"

namespace ellipsa {

// The drawing of the section in pixels of its picture (x to the right, y down),
// to one scale in both directions, as it stands at a stage of the run.

struct PointPx {
    double x = 0;
    double y = 0;
};

enum class Ink {
    section,         // the parts' outline
    initial_axes,    // z, y through the marked corner O
    central_axes,    // z, y through C
    principal_axes,  // u, v through C
    ellipse,
};

struct LinePx {
    PointPx from;
    PointPx to;
    Ink ink = Ink::section;
};

struct LabelPx {
    PointPx at;  // the centre of the text
    std::string text;
    Ink ink = Ink::section;
};

struct RectPx {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct EllipsePx {
    PointPx centre;
    double along_u = 0;  // the semi-axis laid along u: iv
    double along_v = 0;  // along v: iu
    double u_angle = 0;  // degrees from the z axis, counter-clockwise on the screen
};

struct SectionDrawing {
    double scale = 0;             // pixels per cm
    std::vector<RectPx> parts;    // every rectangle of every part's outline
    std::vector<LabelPx> labels;  // part numbers, axis names, O and C
    std::vector<LinePx> lines;    // the axes with their arrow heads
    PointPx origin;
    std::optional<PointPx> centroid;
    std::optional<EllipsePx> ellipse;
};

// What the picture of width × height pixels shows of the task at this stage. The
// scale leaves room around the section for the axes, their names and the ellipse.
SectionDrawing section_drawing(const Section& section, const SectionProperties& p,
                               DrawingStage stage, int width, int height);

// A point of the initial axes (cm) in the drawing's pixels.
PointPx to_picture(const SectionDrawing& drawing, double z, double y);

}  // namespace ellipsa
