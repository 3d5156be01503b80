#pragma once

#include <string>
#include <vector>

#include "exercise_run.h"
#include "variants.h"

namespace progib {

// The drawing of the task in the picture's own design pixels (y downwards):
// the M diagram in the top band, the beam with its supports and loads in the
// middle, the deflected axis to an exaggerated scale in the bottom band.
inline constexpr int kPictureWidth = 584;
inline constexpr int kPictureHeight = 300;

struct DrawPoint {
    double x = 0;
    double y = 0;
};

enum class TextAnchor { left, centre, right };
struct DrawText {
    DrawPoint at;  // the text's baseline point
    std::string text;
    TextAnchor anchor = TextAnchor::centre;
};

enum class SupportKind { pinned, roller, clamp };
struct DrawSupport {
    SupportKind kind = SupportKind::pinned;
    DrawPoint at;  // on the beam's axis
};

struct DrawArrow {
    DrawPoint from;
    DrawPoint to;  // the head
};

struct DrawCouple {
    DrawPoint centre;
    double radius = 0;
    bool clockwise = true;
};

struct DrawMarkedPoint {
    DrawPoint at;
    std::string label;
    bool greatest = false;
};

struct BeamDrawing {
    double left = 0;    // x of z = 0
    double metre = 0;   // pixels per metre along the beam
    double right = 0;   // x of z = l
    double beam_y = 0;  // the beam's axis
    std::vector<DrawSupport> supports;
    std::vector<DrawArrow> arrows;    // F and the arrows of q
    std::vector<DrawPoint> load_top;  // the line over q's arrows (two points), empty without q
    std::vector<DrawCouple> couples;
    std::vector<DrawText> labels;  // supports, loads, coordinates

    bool moment_shown = false;
    double moment_base_y = 0;
    std::vector<DrawPoint> moment_outline;  // along the diagram, from z = 0 to z = l
    std::vector<DrawText> moment_labels;

    bool axis_shown = false;
    double axis_base_y = 0;
    std::vector<DrawPoint> curve;  // the deflected axis, from z = 0 to z = l
    std::vector<DrawMarkedPoint> points;
    double exaggeration = 1;  // the deflections are drawn this many times larger
    std::string scale_text;   // "Прогибы увеличены в 50 раз"

    double x_of(double z) const { return left + metre * z; }
};

BeamDrawing beam_drawing(const Task& task, const SolvedBeam& beam, const DrawingState& state);

}  // namespace progib
