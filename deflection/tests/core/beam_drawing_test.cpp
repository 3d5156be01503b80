#include "beam_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace progib::testing {
namespace {

// The example page's beam: l = 4 м (124 px per metre over the 496 px between
// the margins), q = 10 кН/м, EJ = 3680, Mmax = 20 кН·м at z = 2, vmax = 9.06 мм.
Task page_task() {
    Task task;
    task.beam.kind = BeamKind::simple;
    task.beam.length = 4;
    task.beam.span = 4;
    task.beam.load = DistributedLoad{0, 4, -10};
    task.beam.rigidity = 3680;
    task.section = "20";
    task.jz_cm4 = 1840;
    return task;
}

TEST(BeamDrawing, SchemeToScale) {
    const Task task = page_task();
    const BeamDrawing d = beam_drawing(task, SolvedBeam(task.beam), {});
    EXPECT_DOUBLE_EQ(d.x_of(0), 44);
    EXPECT_DOUBLE_EQ(d.right, 540);
    ASSERT_EQ(d.supports.size(), 2u);
    EXPECT_DOUBLE_EQ(d.supports[1].at.x, 540);
    EXPECT_EQ(d.supports[1].kind, SupportKind::roller);
    EXPECT_FALSE(d.moment_shown);
    EXPECT_FALSE(d.axis_shown);
    // q's arrows span the load, ends included.
    EXPECT_DOUBLE_EQ(d.arrows.front().to.x, 44);
    EXPECT_DOUBLE_EQ(d.arrows.back().to.x, 540);
}

TEST(BeamDrawing, MomentDiagramAndDeflectedAxisToAStatedScale) {
    const Task task = page_task();
    const SolvedBeam solved(task.beam);
    const BeamDrawing d =
        beam_drawing(task, solved, {true, true, {{2, solved.deflection(2), "-9.06", true}}});
    // The greatest M, 20 кН·м, takes the band's 30 px below its baseline at z = 2.
    const auto deepest = std::max_element(d.moment_outline.begin(), d.moment_outline.end(),
                                          [](DrawPoint a, DrawPoint b) { return a.y < b.y; });
    EXPECT_NEAR(deepest->x, d.x_of(2), 1e-9);
    EXPECT_NEAR(deepest->y, d.moment_base_y + 30, 1e-9);
    // 9.06 мм is 1.12 px at the beam's scale: the largest of 1, 2, 5·10ⁿ that keeps it
    // within 56 px is 20, and the screen says so.
    EXPECT_EQ(d.exaggeration, 20);
    EXPECT_EQ(d.scale_text, "Прогибы v, мм, увеличены в 20 раз");
    const DrawPoint middle = d.curve[d.curve.size() / 2];
    EXPECT_NEAR(middle.y - d.axis_base_y, 9.0579e-3 * 124 * 20, 1e-3);
    ASSERT_EQ(d.points.size(), 1u);
    EXPECT_NEAR(d.points[0].at.y, middle.y, 1e-9);
    EXPECT_NEAR(d.curve.front().y, d.axis_base_y, 1e-9);
    EXPECT_NEAR(d.curve.back().y, d.axis_base_y, 1e-9);
}

}  // namespace
}  // namespace progib::testing
