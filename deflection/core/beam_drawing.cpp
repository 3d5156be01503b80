/*
 * Lays out the picture of one beam task as points, labels and flags in design pixels, without
 * painting anything itself. The horizontal scale is set first, because each helper places things
 * through x_of, which reads it. The loading scheme is laid out from the task on every call, while
 * the moment diagram and the deflected axis come from the solved beam and appear only when the
 * drawing state asks for them. The helpers share one BeamDrawing and append to it, so the solved
 * beam must belong to the same task or the bands would not line up.
 */
#include "beam_drawing.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace progib {
namespace {

constexpr double kMargin = 44;
constexpr double kMomentBase = 40;
constexpr double kMomentHeight = 30;  // the largest |M| in pixels
constexpr double kBeamY = 134;
constexpr double kArrowLength = 40;
constexpr double kAxisBase = 215;
constexpr double kDeflectionHeight = 56;  // the largest |v| drawn, at most
constexpr int kCurveSamples = 240;

// The largest of 1, 2, 5 × 10ⁿ not above `limit`: a factor one can say.
double round_factor(double limit) {
    // The negated test also catches NaN. Such a limit, like one below 1, gives 1, so the factor
    // never shrinks a drawing.
    if (!(limit >= 1)) return 1;
    // For a limit of 37 the decade is 10: 5 × 10 is too large, 2 × 10 fits, and the factor is 20.
    const double decade = std::pow(10.0, std::floor(std::log10(limit)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (step * decade <= limit) return step * decade;
    }
    return decade;
}

// Drops the sign, because a label gives only the size of a load; the arrow or the turning
// direction is drawn separately.
std::string kn(double value) {
    return number_text(std::fabs(value), 4);
}

// The sections where the diagrams break: ends, supports and loads.
std::vector<double> breakpoints(const Beam& beam) {
    std::vector<double> at = {0, beam.length};
    if (beam.kind != BeamKind::cantilever) at.push_back(beam.span);
    if (beam.force) at.push_back(beam.force->at);
    if (beam.load) {
        at.push_back(beam.load->from);
        at.push_back(beam.load->to);
    }
    if (beam.couple) at.push_back(beam.couple->at);
    std::sort(at.begin(), at.end());
    // std::unique compares only neighbours, so the sort must come first. The tolerance merges
    // sections that coincide up to rounding, such as a load ending at a support; otherwise the
    // scheme would print the same coordinate twice and the moment diagram would get a piece of
    // almost no length.
    at.erase(std::unique(at.begin(), at.end(),
                         [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
             at.end());
    return at;
}

void draw_scheme(const Task& task, BeamDrawing& d) {
    const Beam& beam = task.beam;
    if (beam.kind == BeamKind::cantilever) {
        d.supports.push_back({SupportKind::clamp, {d.x_of(0), kBeamY}});
        d.labels.push_back({{d.x_of(0) - 14, kBeamY + 4}, "A", TextAnchor::right});
    } else {
        d.supports.push_back({SupportKind::pinned, {d.x_of(0), kBeamY}});
        d.supports.push_back({SupportKind::roller, {d.x_of(beam.span), kBeamY}});
        d.labels.push_back({{d.x_of(0) - 12, kBeamY + 16}, "A", TextAnchor::right});
        d.labels.push_back({{d.x_of(beam.span) + 12, kBeamY + 16}, "B", TextAnchor::left});
    }
    const double top = kBeamY - kArrowLength;
    if (beam.load) {
        const double x0 = d.x_of(beam.load->from), x1 = d.x_of(beam.load->to);
        // Spaces the arrows about 24 px apart with one at each end of the load. A load 248 px wide
        // gets 10 gaps and 11 arrows, 24.8 px apart. The minimum of two keeps the division by
        // count - 1 below from dividing by zero on a very short load.
        const int count = std::max(2, static_cast<int>(std::lround((x1 - x0) / 24)) + 1);
        for (int i = 0; i < count; ++i) {
            const double x = x0 + (x1 - x0) * i / (count - 1);
            d.arrows.push_back({{x, top + 14}, {x, kBeamY - 2}});
        }
        d.load_top = {{x0, top + 14}, {x1, top + 14}};
        d.labels.push_back(
            {{0.5 * (x0 + x1), top + 10}, "q=" + kn(beam.load->intensity) + " кН/м"});
    }
    if (beam.force) {
        const double x = d.x_of(beam.force->at);
        // Starts 24 px higher than the arrows of q, so F still stands out where it acts within the
        // distributed load.
        d.arrows.push_back({{x, top - 10}, {x, kBeamY - 2}});
        d.labels.push_back(
            {{x + 4, top - 12}, "F=" + kn(beam.force->value) + " кН", TextAnchor::left});
    }
    if (beam.couple) {
        const double x = d.x_of(beam.couple->at);
        d.couples.push_back({{x, kBeamY}, 16, beam.couple->value > 0});
        // Beyond the middle of the beam the text goes to the left of the couple, which keeps it
        // from running off the right edge of the picture.
        const bool at_right = beam.couple->at > 0.5 * beam.length;
        d.labels.push_back({{at_right ? x - 20 : x + 20, kBeamY - 22},
                            "M=" + kn(beam.couple->value) + " кН·м",
                            at_right ? TextAnchor::right : TextAnchor::left});
    }
    // The coordinates of the sections where something acts, under the beam.
    for (double z : breakpoints(beam)) {
        d.labels.push_back({{d.x_of(z), kBeamY + 30}, number_text(z, 4)});
    }
    d.labels.push_back({{d.x_of(beam.length) + 10, kBeamY + 30}, "z, м", TextAnchor::left});
}

void draw_moments(const SolvedBeam& solved, BeamDrawing& d) {
    const Beam& beam = solved.beam();
    d.moment_shown = true;
    d.moment_base_y = kMomentBase;
    // M on every piece between breakpoints, with the jumps drawn as verticals.
    std::vector<std::pair<double, double>> values;  // z, M
    const std::vector<double> at = breakpoints(beam);
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const double a = at[i], b = at[i + 1];
        // M jumps where a couple acts, so it is read slightly inside each piece while the point is
        // plotted at the breakpoint itself. Two neighbouring pieces then give two values at the
        // same z, and the line joining them is the vertical jump.
        const double eps = 1e-9 * beam.length;
        for (int k = 0; k <= 24; ++k) {
            const double z = a + (b - a) * k / 24;
            values.push_back({z, solved.moment(std::clamp(z, a + eps, b - eps))});
        }
    }
    double largest = 0;
    for (const auto& [z, m] : values) largest = std::max(largest, std::fabs(m));
    // With a largest |M| of 20 the scale is 1.5 px per unit, so M = -10 lies 15 px above the
    // baseline. A moment that is zero throughout gives scale 0 and a flat outline instead of a
    // division by zero.
    const double scale = largest > 0 ? kMomentHeight / largest : 0;
    // The outline starts and ends on the baseline, so an end moment, as at a clamp, shows as a
    // vertical edge.
    d.moment_outline.push_back({d.x_of(0), kMomentBase});
    // Positive M is drawn on the stretched (lower) side of its baseline.
    for (const auto& [z, m] : values)
        d.moment_outline.push_back({d.x_of(z), kMomentBase + m * scale});
    d.moment_outline.push_back({d.x_of(beam.length), kMomentBase});
    // The greatest |M| and its place labelled.
    auto peak = std::max_element(values.begin(), values.end(), [](const auto& x, const auto& y) {
        // Compares sizes without signs; of equal peaks max_element keeps the first, so the
        // leftmost one is labelled.
        return std::fabs(x.second) < std::fabs(y.second);
    });
    if (peak != values.end() && largest > 0) {
        const double y = kMomentBase + peak->second * scale;
        // Inside the diagram, clear of the loads' labels under the band.
        const bool inside = std::fabs(peak->second * scale) > 14;
        const double label_y =
            peak->second > 0 ? (inside ? y - 4 : y + 11) : (inside ? y + 11 : y - 3);
        d.moment_labels.push_back({{d.x_of(peak->first), label_y}, number_text(peak->second, 4)});
    }
    d.moment_labels.push_back({{d.x_of(0) - 6, kMomentBase + 4}, "M, кН·м", TextAnchor::right});
}

void draw_axis(const SolvedBeam& solved, const DrawingState& state, BeamDrawing& d) {
    const Beam& beam = solved.beam();
    d.axis_shown = true;
    d.axis_base_y = kAxisBase;
    const double greatest = std::fabs(greatest_deflection(solved).value);
    const double natural = greatest * d.metre;  // pixels at the beam's own scale
    // At 124 px per metre a greatest deflection of 0.01 m is 1.24 px. The limit is 56 / 1.24,
    // about 45, which rounds down to 20, and the curve is drawn 24.8 px deep. A beam without
    // deflection keeps factor 1.
    d.exaggeration = natural > 0 ? round_factor(kDeflectionHeight / natural) : 1;
    const double scale = d.metre * d.exaggeration;
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double z = beam.length * i / kCurveSamples;
        // Subtracted because y grows downwards in the picture while upward deflections are
        // positive.
        d.curve.push_back({d.x_of(z), kAxisBase - solved.deflection(z) * scale});
    }
    for (const MarkedPoint& p : state.points) {
        // The marked v is in metres, like the curve's, so the same scale puts both in one band.
        d.points.push_back({{d.x_of(p.z), kAxisBase - p.v * scale}, p.label, p.greatest});
    }
    d.scale_text = "Прогибы v, мм, увеличены " + times_text(d.exaggeration);
}

}  // namespace

BeamDrawing beam_drawing(const Task& task, const SolvedBeam& beam, const DrawingState& state) {
    BeamDrawing d;
    d.left = kMargin;
    // Must be set, together with left, before any call of x_of. A 4 m beam gets (584 - 88) / 4 =
    // 124 px per metre and ends at x = 540. The length must be above zero.
    d.metre = (kPictureWidth - 2 * kMargin) / task.beam.length;
    d.right = d.x_of(task.beam.length);
    d.beam_y = kBeamY;
    draw_scheme(task, d);
    if (state.moment_diagram) draw_moments(beam, d);
    if (state.deflected_axis) draw_axis(beam, state, d);
    return d;
}

}  // namespace progib
