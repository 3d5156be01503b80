#include "force_diagram.h"

#include <cmath>

#include "twips.h"

namespace tensiq {

std::array<DiagramLine, 3> diagram_fixed_lines() {
    const double right = kDiagramBorders[3];
    const double bottom = 1920;
    return {DiagramLine{{0, kDiagramAxisY}, {right, kDiagramAxisY}, kFixedLineWidth},
            DiagramLine{{kDiagramBorders[1], 0}, {kDiagramBorders[1], bottom}, kFixedLineWidth},
            DiagramLine{{kDiagramBorders[2], 0}, {kDiagramBorders[2], bottom}, kFixedLineWidth}};
}

DiagramLine draw_force_segment(int segment, float near_force, float far_force) {
    const int index = segment < 1 ? 1 : (segment > 3 ? 3 : segment);
    const auto height = [](float force) {
        return kDiagramAxisY - kDiagramTwipsPerForce * static_cast<double>(force);
    };
    return DiagramLine{{kDiagramBorders[index - 1], height(near_force)},
                       {kDiagramBorders[index], height(far_force)},
                       1};
}

std::vector<DiagramLine> force_diagram(const std::array<std::optional<DiagramSegment>, 3>& drawn) {
    const auto fixed = diagram_fixed_lines();
    std::vector<DiagramLine> lines(fixed.begin(), fixed.end());
    for (int k = 1; k <= 3; ++k) {
        if (const auto& segment = drawn[k - 1]) {
            lines.push_back(draw_force_segment(k, segment->near_force, segment->far_force));
        }
    }
    return lines;
}

int diagram_pixel(double twips) {
    if (!std::isfinite(twips)) {
        return twips > 0 ? 1 << 20 : -(1 << 20);
    }
    const double pixels = std::floor(twips / host::kTwipsPerPixel + 0.5);
    // Far-off points are pulled in so that the conversion stays defined; the
    // painter clips the line at the picture's edge either way.
    constexpr double kLimit = 1 << 20;
    return static_cast<int>(pixels > kLimit ? kLimit : (pixels < -kLimit ? -kLimit : pixels));
}

}  // namespace tensiq
