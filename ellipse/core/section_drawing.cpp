#include "section_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ellipsa {
namespace {

constexpr double kMargin = 46;     // px around the section for the axes and their names
constexpr double kAxisReach = 20;  // px an axis goes on beyond the section
constexpr double kArrow = 7;       // px of an arrow head's side
constexpr double kLabelGap = 9;    // px from an axis end to its name

// An axis from `from` to `to` with its arrow head at `to` and its name beyond it.
void add_axis(SectionDrawing& d, PointPx from, PointPx to, const char* name, Ink ink) {
    d.lines.push_back({from, to, ink});
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0) return;
    const double ux = dx / length;
    const double uy = dy / length;
    for (const double side : {-1.0, 1.0}) {
        const PointPx wing{to.x - kArrow * ux + side * kArrow * 0.45 * -uy,
                           to.y - kArrow * uy + side * kArrow * 0.45 * ux};
        d.lines.push_back({to, wing, ink});
    }
    d.labels.push_back({{to.x + kLabelGap * ux, to.y + kLabelGap * uy}, name, ink});
}

}  // namespace

PointPx to_picture(const SectionDrawing& drawing, double z, double y) {
    return {drawing.origin.x + z * drawing.scale, drawing.origin.y - y * drawing.scale};
}

SectionDrawing section_drawing(const Section& section, const SectionProperties& p,
                               DrawingStage stage, int width, int height) {
    SectionDrawing d;
    Rect box{0, 0, 0, 0};  // the origin is always in view
    for (const Part& part : section) {
        const Rect r = bounding_box(part);
        box = {std::fmin(box.z0, r.z0), std::fmin(box.y0, r.y0), std::fmax(box.z1, r.z1),
               std::fmax(box.y1, r.y1)};
    }
    // The ellipse lies within its larger radius of C.
    const double reach = std::fmax(p.iu, p.iv);
    const Rect view{std::fmin(box.z0, p.zc - reach), std::fmin(box.y0, p.yc - reach),
                    std::fmax(box.z1, p.zc + reach), std::fmax(box.y1, p.yc + reach)};
    const double w = std::fmax(view.width(), 1e-6);
    const double h = std::fmax(view.height(), 1e-6);
    d.scale = std::fmax(std::fmin((width - 2 * kMargin) / w, (height - 2 * kMargin) / h), 1e-6);
    // Centred in the picture.
    const double left = (width - w * d.scale) / 2;
    const double top = (height - h * d.scale) / 2;
    d.origin = {left - view.z0 * d.scale, top + view.y1 * d.scale};

    for (std::size_t i = 0; i < section.size(); ++i) {
        for (const Rect& r : outline(section[i])) {
            const PointPx corner = to_picture(d, r.z0, r.y1);
            d.parts.push_back({corner.x, corner.y, r.width() * d.scale, r.height() * d.scale});
        }
        const PartProperties own = part_properties(section[i]);
        d.labels.push_back({to_picture(d, own.zc, own.yc), std::to_string(i + 1), Ink::section});
    }

    const PointPx far_right = to_picture(d, box.z1, 0);
    const PointPx top_edge = to_picture(d, 0, box.y1);
    add_axis(d, d.origin, {far_right.x + kAxisReach, d.origin.y}, "z", Ink::initial_axes);
    add_axis(d, d.origin, {d.origin.x, top_edge.y - kAxisReach}, "y", Ink::initial_axes);
    d.labels.push_back({{d.origin.x - 9, d.origin.y + 9}, "O", Ink::initial_axes});

    if (stage == DrawingStage::section) return d;
    const PointPx c = to_picture(d, p.zc, p.yc);
    d.centroid = c;
    const PointPx low_left = to_picture(d, view.z0, view.y0);
    const PointPx high_right = to_picture(d, view.z1, view.y1);
    add_axis(d, {low_left.x - kAxisReach / 2, c.y}, {high_right.x + kAxisReach, c.y}, "z",
             Ink::central_axes);
    add_axis(d, {c.x, low_left.y + kAxisReach / 2}, {c.x, high_right.y - kAxisReach}, "y",
             Ink::central_axes);
    d.labels.push_back({{c.x - 10, c.y + 10}, "C", Ink::central_axes});

    if (stage == DrawingStage::central_axes) return d;
    const double a = radians(p.alpha0);
    const double ux = std::cos(a);
    const double uy = -std::sin(a);  // the screen's y runs down
    // As long as the view's half diagonal, so that the axes cross the whole section,
    // but with both ends and their names inside the picture.
    double half = std::hypot(view.width(), view.height()) / 2 * d.scale;
    for (const auto& [dx, dy] : {std::pair{ux, uy}, std::pair{uy, -ux}}) {
        for (const double sign : {-1.0, 1.0}) {
            const double sx = sign * dx;
            const double sy = sign * dy;
            // To a border kept 12 px in, where the name beyond the end must stay.
            const double room_x = sx > 0   ? (width - 12 - c.x) / sx
                                  : sx < 0 ? (c.x - 12) / -sx
                                           : 1e9;
            const double room_y = sy > 0   ? (height - 12 - c.y) / sy
                                  : sy < 0 ? (c.y - 12) / -sy
                                           : 1e9;
            half = std::fmin(half, std::fmin(room_x, room_y) - kLabelGap);
        }
    }
    add_axis(d, {c.x - half * ux, c.y - half * uy}, {c.x + half * ux, c.y + half * uy}, "u",
             Ink::principal_axes);
    // v is u turned by 90° counter-clockwise.
    add_axis(d, {c.x - half * uy, c.y + half * ux}, {c.x + half * uy, c.y - half * ux}, "v",
             Ink::principal_axes);

    if (stage == DrawingStage::principal_axes) return d;
    d.ellipse = EllipsePx{c, p.iv * d.scale, p.iu * d.scale, p.alpha0};
    // The semi-axes named where they end: iv on the u axis, iu on the v axis.
    const double gap = kLabelGap + 4;
    d.labels.push_back(
        {{c.x + (d.ellipse->along_u + gap) * ux, c.y + (d.ellipse->along_u + gap) * uy},
         "iv",
         Ink::ellipse});
    d.labels.push_back(
        {{c.x + (d.ellipse->along_v + gap) * uy, c.y - (d.ellipse->along_v + gap) * ux},
         "iu",
         Ink::ellipse});
    return d;
}

}  // namespace ellipsa
