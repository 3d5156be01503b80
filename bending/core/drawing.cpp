#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "questions.h"

namespace epyura {
namespace {

constexpr double kArrowHead = 5;

void arrow(Drawing& d, Point tail, Point tip, Ink ink) {
    d.segments.push_back({tail, tip, 1.5, ink});
    const double dx = tip.x - tail.x;
    const double dy = tip.y - tail.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    for (double side : {-1.0, 1.0}) {
        const Point wing{tip.x - kArrowHead * ux + side * 3 * uy,
                         tip.y - kArrowHead * uy - side * 3 * ux};
        d.segments.push_back({tip, wing, 1.5, ink});
    }
}

// A hinge below the beam at x: a triangle on hatched ground; a roller adds a circle.
void support(Drawing& d, double x, bool roller, const char* name) {
    const double top = kBeamY + 4;
    d.outlines.push_back({{x, top}, {x - 8, top + 14}, {x + 8, top + 14}, {x, top}});
    double ground = top + 14;
    if (roller) {
        d.circles.push_back({x, ground + 3});
        ground += 6;
    }
    d.segments.push_back({{x - 12, ground}, {x + 12, ground}});
    for (double h = x - 12; h < x + 12; h += 4)
        d.segments.push_back({{h, ground}, {h + 4, ground + 4}});
    d.captions.push_back({{x - 12, top + 8}, name, Anchor::right, true});
}

// A fixed end at the left: a wall with hatching behind it.
void wall(Drawing& d, double x) {
    d.segments.push_back({{x, kBeamY - 20}, {x, kBeamY + 20}, 2});
    for (double y = kBeamY - 20; y < kBeamY + 20; y += 5)
        d.segments.push_back({{x, y}, {x - 6, y + 6}});
    d.captions.push_back({{x - 8, kBeamY - 24}, "A", Anchor::right, true});
}

std::string signed_value(double v) {
    return value_text(v);
}

}  // namespace

double x_of(const Beam& beam, double z) {
    return kBeamLeft + z / beam.length() * (kBeamRight - kBeamLeft);
}

Drawing beam_drawing(const Variant& v) {
    const Beam& beam = v.beam;
    Drawing d;
    const double x0 = x_of(beam, 0);
    const double x1 = x_of(beam, beam.length());
    // The beam as a band 8 px high.
    d.outlines.push_back(
        {{x0, kBeamY - 4}, {x1, kBeamY - 4}, {x1, kBeamY + 4}, {x0, kBeamY + 4}, {x0, kBeamY - 4}});
    if (beam.supports == Supports::cantilever) {
        wall(d, x0);
    } else {
        support(d, x0, false, "A");
        support(d, x_of(beam, beam.support_b), true, "B");
    }
    // Lengths under the supports, section numbers above the beam's band.
    const double dim_y = kBeamY + 40;
    d.segments.push_back({{x0, dim_y}, {x1, dim_y}});
    for (std::size_t i = 0; i < beam.nodes.size(); ++i) {
        const double x = x_of(beam, beam.nodes[i]);
        d.segments.push_back({{x, dim_y - 4}, {x, dim_y + 4}});
        if (i + 1 < beam.nodes.size()) {
            const double length = beam.nodes[i + 1] - beam.nodes[i];
            const double mid = (x + x_of(beam, beam.nodes[i + 1])) / 2;
            d.captions.push_back({{mid, dim_y + 2}, value_text(length) + " м", Anchor::below});
            d.captions.push_back({{mid, kBeamY + 9},
                                  std::string(section_name(static_cast<int>(i))),
                                  Anchor::below,
                                  true});
        }
    }
    std::optional<double> q_label_x;
    for (const DistributedLoad& q : beam.distributed) {
        const double xa = x_of(beam, q.from);
        const double xb = x_of(beam, q.to);
        const bool up = q.intensity > 0;
        // Arrows between a line at 30 px above the beam and the beam's top (down),
        // or from the beam's top up to the line (up).
        const double line_y = kBeamY - 30;
        d.segments.push_back({{xa, line_y}, {xb, line_y}, 1.5, Ink::load});
        const int count = std::max(2, static_cast<int>((xb - xa) / 16));
        for (int k = 0; k <= count; ++k) {
            const double x = xa + (xb - xa) * k / count;
            if (up) {
                arrow(d, {x, kBeamY - 5}, {x, line_y}, Ink::load);
            } else {
                arrow(d, {x, line_y}, {x, kBeamY - 5}, Ink::load);
            }
        }
        // Over the longer part of the span beside a force standing in it, clear of the force's
        // name.
        double label_x = (xa + xb) / 2;
        for (const PointForce& f : beam.forces) {
            if (f.z <= q.from || f.z >= q.to) continue;
            const double xf = x_of(beam, f.z);
            label_x = xf - xa > xb - xf ? (xa + xf) / 2 : (xf + xb) / 2;
        }
        q_label_x = label_x;
        d.captions.push_back(
            {{label_x, line_y - 2}, "q = " + value_text(v.load) + " кН/м", Anchor::above, true});
    }
    for (const PointForce& f : beam.forces) {
        const double x = x_of(beam, f.z);
        const bool up = f.value > 0;
        // A force down comes onto the beam's top from above; one up onto its bottom from below.
        if (up) {
            arrow(d, {x, kBeamY + 36}, {x, kBeamY + 5}, Ink::load);
        } else {
            arrow(d, {x, kBeamY - 46}, {x, kBeamY - 5}, Ink::load);
        }
        const double label_y = up ? kBeamY + 32 : kBeamY - 40;
        // Near the right edge, or where q's name stands right of it, the name stands
        // left of the arrow.
        const bool at_right = x > kDrawingWidth - 110 || (q_label_x && *q_label_x > x);
        d.captions.push_back({{at_right ? x - 4 : x + 4, label_y},
                              "F = " + value_text(v.force) + " кН",
                              at_right ? Anchor::right : Anchor::left,
                              true});
    }
    for (const Couple& c : beam.couples) {
        const double x = x_of(beam, c.z);
        // An arc of three quarters round the point, its head showing the turn.
        std::vector<Point> arc;
        const bool clockwise = c.value > 0;
        for (int k = 0; k <= 18; ++k) {
            const double t = std::numbers::pi * (0.25 + 1.5 * k / 18.0);
            arc.push_back({x + 14 * std::cos(t), kBeamY - 14 * std::sin(t)});
        }
        // On screen y grows down: the arc runs counter-clockwise from its first point.
        const Point tip = clockwise ? arc.front() : arc.back();
        const Point before = clockwise ? arc[1] : arc[arc.size() - 2];
        d.outlines.push_back(arc);
        arrow(d, before, tip, Ink::load);
        // Beside the arc, between q's line and the beam (on white, over q's arrows).
        const bool at_right = x > kDrawingWidth - 130;
        d.captions.push_back({{at_right ? x - 16 : x + 16, kBeamY - 16},
                              "M = " + value_text(v.couple) + " кН·м",
                              at_right ? Anchor::right : Anchor::left,
                              true});
    }
    d.captions.push_back({{x1 + 6, kBeamY}, "z", Anchor::left});
    return d;
}

double shear_y(const Solution& s, double shear) {
    double largest = 0;
    for (const SectionSolution& sec : s.sections) {
        largest = std::max({largest, std::abs(sec.start.shear), std::abs(sec.end.shear)});
    }
    return kShearAxisY - (largest > 0 ? shear / largest * kShearHalfHeight : 0);
}

double moment_y(const Solution& s, double moment) {
    const double largest = s.largest_moment;
    return kMomentAxisY - (largest > 0 ? moment / largest * kMomentHalfHeight : 0);
}

Drawing diagrams_drawing(const Variant& v, const Solution& s, const Results& results) {
    const Beam& beam = v.beam;
    Drawing d;
    const double x0 = x_of(beam, 0);
    const double x1 = x_of(beam, beam.length());
    for (auto [axis, name] :
         {std::pair{kShearAxisY, "Qy, кН"}, std::pair{kMomentAxisY, "Mz, кН·м"}}) {
        d.segments.push_back({{x0, axis}, {x1, axis}});
        d.captions.push_back({{4, axis - 50}, name, Anchor::left, true});
    }

    for (std::size_t i = 0; i < s.sections.size() && i < results.sections.size(); ++i) {
        const SectionSolution& sec = s.sections[i];
        const SectionCells& cells = results.sections[i];
        const double xa = x_of(beam, sec.from);
        const double xb = x_of(beam, sec.to);
        // One diagram of one section: its curve, the hatching to the axis, the
        // sign inside, the values at the ends.
        auto draw = [&](double axis, auto value_at, auto y_of, double start, double end,
                        bool write_start) {
            std::vector<Point> curve;
            curve.push_back({xa, axis});
            const int steps = sec.intensity != 0 ? 24 : 1;
            for (int k = 0; k <= steps; ++k) {
                const double z = sec.from + (sec.to - sec.from) * k / steps;
                curve.push_back({x_of(beam, z), y_of(value_at(z, k == 0, k == steps))});
            }
            curve.push_back({xb, axis});
            d.outlines.push_back(curve);
            for (double x = xa + kHatchStep / 2; x < xb; x += kHatchStep) {
                const double z = sec.from + (x - xa) / (xb - xa) * (sec.to - sec.from);
                const double y = y_of(value_at(z, false, false));
                if (std::abs(y - axis) > 1)
                    d.segments.push_back({{x, axis}, {x, y}, 1, Ink::diagram});
            }
            // The sign of the larger part, by the area's mean.
            double mean = 0;
            for (int k = 0; k <= 10; ++k)
                mean += value_at(sec.from + (sec.to - sec.from) * k / 10, k == 0, k == 10);
            if (std::abs(mean) > 1e-9) {
                d.captions.push_back({{(xa + xb) / 2, mean > 0 ? axis - 12 : axis + 12},
                                      mean > 0 ? "+" : "−",
                                      Anchor::centre,
                                      true});
            }
            const double ya = y_of(start);
            const double yb = y_of(end);
            // Where the diagram goes on without a jump its value is written once.
            // A section's values stand inside its own width, so that the values either
            // side of a node never run into each other.
            if (write_start) {
                d.captions.push_back({{xa + 2, start >= 0 ? ya - 2 : ya + 2},
                                      signed_value(start),
                                      start >= 0 ? Anchor::above_after : Anchor::below_after});
            }
            d.captions.push_back({{xb - 2, end >= 0 ? yb - 2 : yb + 2},
                                  signed_value(end),
                                  end >= 0 ? Anchor::above_before : Anchor::below_before});
        };
        const Reactions& r = s.reactions;
        const SectionSolution* before = i > 0 ? &s.sections[i - 1] : nullptr;
        const bool shear_jumps = !before || std::abs(before->end.shear - sec.start.shear) > 1e-9;
        const bool moment_jumps = !before || std::abs(before->end.moment - sec.start.moment) > 1e-9;
        if (cells.shear_start && cells.shear_end) {
            draw(
                kShearAxisY,
                [&](double z, bool first, bool last) {
                    if (first) return sec.start.shear;
                    if (last) return sec.end.shear;
                    return internal_forces(beam, r, z, Side::left).shear;
                },
                [&](double q) { return shear_y(s, q); }, sec.start.shear, sec.end.shear,
                shear_jumps);
        }
        if (cells.moment_start && cells.moment_end) {
            draw(
                kMomentAxisY,
                [&](double z, bool first, bool last) {
                    if (first) return sec.start.moment;
                    if (last) return sec.end.moment;
                    return internal_forces(beam, r, z, Side::left).moment;
                },
                [&](double m) { return moment_y(s, m); }, sec.start.moment, sec.end.moment,
                moment_jumps);
        }
        if (cells.zero_shear) {
            const double x = x_of(beam, *cells.zero_shear);
            // Left of z0, on the side of the axis the diagram leaves empty there.
            const bool falling = sec.start.shear > 0;
            d.captions.push_back({{x - 2, falling ? kShearAxisY + 3 : kShearAxisY - 3},
                                  "z0 = " + value_text(*cells.zero_shear),
                                  falling ? Anchor::below_before : Anchor::above_before});
        }
        if (cells.zero_shear && cells.moment_at_zero_shear) {
            const double x = x_of(beam, *cells.zero_shear);
            const double y = moment_y(s, *cells.moment_at_zero_shear);
            d.circles.push_back({x, y});
            d.segments.push_back({{x, kMomentAxisY}, {x, y}, 1.5, Ink::black});
            // Towards the farther end of the section, away from the values written at its ends.
            const bool up = *cells.moment_at_zero_shear >= 0;
            const bool nearer_end = *cells.zero_shear - sec.from > sec.to - *cells.zero_shear;
            const Anchor anchor = up ? (nearer_end ? Anchor::above_before : Anchor::above_after)
                                     : (nearer_end ? Anchor::below_before : Anchor::below_after);
            d.captions.push_back({{nearer_end ? x - 4 : x + 4, up ? y - 3 : y + 3},
                                  value_text(*cells.moment_at_zero_shear),
                                  anchor,
                                  true});
        }
    }
    // The largest |Mz|, once answered, where it stands (at z0 it is marked already).
    if (results.largest_moment) {
        const double x = x_of(beam, s.largest_moment_z);
        const double m = internal_forces(beam, s.reactions, s.largest_moment_z, Side::left).moment;
        const double right =
            internal_forces(beam, s.reactions, s.largest_moment_z, Side::right).moment;
        const double at = std::abs(right) > std::abs(m) ? right : m;
        d.circles.push_back({x, moment_y(s, at)});
    }
    return d;
}

}  // namespace epyura
