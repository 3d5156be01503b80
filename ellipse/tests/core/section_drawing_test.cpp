/*
 * Checks the geometry section_drawing returns, in pixels and without painting anything. Two tests
 * walk the same spread of tasks: one asks that the drawing stays within the picture, the other
 * that it is to scale and turned by the right angles. The third takes one section through the four
 * stages and counts what each adds. The properties are computed first and handed to
 * section_drawing, so the expected positions come from the same values as the drawing.
 */
#include "section_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "screen_design.h"
#include "variant_table.h"

namespace ellipsa {
namespace {

// A spread of tasks: every kind, mirrored or not, small and large rows.
std::vector<Task> spread() {
    std::vector<Task> tasks;
    // Each row of the first letter goes with three sets of the others: for row 4 they are 4, 5, 4,
    // 7, 4 and then zeros. A set chosen here must be one that gives a task, since the result is
    // dereferenced at once.
    for (int first = 0; first < kRowCount; ++first) {
        for (const int row : {0, 4, 9}) {
            tasks.push_back(
                *task_for_rows({first, row, 9 - row, row, (row + 3) % 10, row, 0, 0, 0}));
        }
    }
    return tasks;
}

// The border counts as inside, so a shape may touch the picture's edge.
bool inside(PointPx p, int width, int height) {
    return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height;
}

// Takes the last stage, which holds every layer, at the size the exercise's own layout gives the
// picture, so a change of that layout is tested here too.
TEST(SectionDrawing, EverythingDrawnStaysInThePicture) {
    const DesignPlace& place = exercise_layout().picture;
    for (const Task& task : spread()) {
        const SectionProperties p = section_properties(task.section);
        const SectionDrawing d =
            section_drawing(task.section, p, DrawingStage::ellipse, place.width, place.height);
        for (const RectPx& r : d.parts) {
            EXPECT_TRUE(inside({r.left, r.top}, place.width, place.height)) << variant_text(task);
            EXPECT_TRUE(inside({r.left + r.width, r.top + r.height}, place.width, place.height));
        }
        for (const LinePx& line : d.lines) {
            EXPECT_TRUE(inside(line.from, place.width, place.height)) << variant_text(task);
            EXPECT_TRUE(inside(line.to, place.width, place.height)) << variant_text(task);
        }
        // A name's centre at least 8 px inside, so that its letters show.
        for (const LabelPx& label : d.labels) {
            // Moving the point by 8 and shrinking the box by 16 leaves 8 px on every side: in a
            // width of 470, x may run from 8 to 462.
            EXPECT_TRUE(
                inside({label.at.x - 8, label.at.y - 8}, place.width - 16, place.height - 16))
                << label.text << " of " << variant_text(task);
        }
        const EllipsePx& e = *d.ellipse;
        // A circle with the longer semi-axis encloses the ellipse at any angle, so the turn need
        // not be worked out.
        const double reach = std::fmax(e.along_u, e.along_v);
        EXPECT_TRUE(inside({e.centre.x - reach, e.centre.y - reach}, place.width, place.height));
        EXPECT_TRUE(inside({e.centre.x + reach, e.centre.y + reach}, place.width, place.height));
    }
}

// One scale in both directions: C lies where zc and yc put it, the ellipse's
// semi-axes are iv along u and iu along v, and u points at α0 counter-clockwise
// from z, v at α0 + 90°.
TEST(SectionDrawing, ToScaleAndTurnedAsThePageLaysIt) {
    for (const Task& task : spread()) {
        const SectionProperties p = section_properties(task.section);
        const SectionDrawing d = section_drawing(task.section, p, DrawingStage::ellipse, 470, 420);
        ASSERT_TRUE(d.centroid);
        EXPECT_NEAR(d.centroid->x - d.origin.x, p.zc * d.scale, 1e-9);
        // Pixel y grows downward and the section's y upward, hence the swapped order: a positive
        // yc puts C above the origin.
        EXPECT_NEAR(d.origin.y - d.centroid->y, p.yc * d.scale, 1e-9);
        EXPECT_NEAR(d.ellipse->along_u, p.iv * d.scale, 1e-9);
        EXPECT_NEAR(d.ellipse->along_v, p.iu * d.scale, 1e-9);
        EXPECT_DOUBLE_EQ(d.ellipse->u_angle, p.alpha0);
        for (const LinePx& line : d.lines) {
            if (line.ink != Ink::principal_axes) continue;
            const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
            if (length < 20) continue;  // an arrow head
            // The y difference is reversed for the same reason, which makes the angle
            // counter-clockwise. It runs from tail to tip, so the axis's direction counts too.
            const double angle =
                degrees(std::atan2(line.from.y - line.to.y, line.to.x - line.from.x));
            // The remainder takes out whole turns: atan2 gives -170 for an axis at 190, and the
            // difference of -360 becomes 0. An axis drawn backwards is 180 off and fails.
            const bool is_u = std::fabs(std::remainder(angle - p.alpha0, 360.0)) < 1e-6;
            const bool is_v = std::fabs(std::remainder(angle - p.alpha0 - 90, 360.0)) < 1e-6;
            EXPECT_TRUE(is_u || is_v) << angle << " " << p.alpha0;
        }
        // The parts keep their proportions.
        const Rect box = bounding_box(task.section.front());
        const RectPx& drawn = d.parts.front();
        if (task.section.front().kind == PartKind::plate) {
            EXPECT_NEAR(drawn.width / drawn.height, box.width() / box.height(), 1e-9);
        }
    }
}

TEST(SectionDrawing, EachStageAddsItsLayer) {
    const Task task = *task_for_rows({0, 6, 2, 2, 6, 0, 0, 0, 0});
    const SectionProperties p = section_properties(task.section);
    // Each stroke of an arrow head is a line of its own, so two axes give 2 × (1 + 2) = 6.
    const auto count = [](const SectionDrawing& d, Ink ink) {
        int n = 0;
        for (const LinePx& line : d.lines) n += line.ink == ink;
        return n;
    };
    const struct {
        DrawingStage stage;
        bool centroid;
        int central_lines;
        int principal_lines;
        bool ellipse;
    } stages[] = {
        {DrawingStage::section, false, 0, 0, false},
        {DrawingStage::central_axes, true, 6, 0, false},  // two axes with two-line arrow heads
        {DrawingStage::principal_axes, true, 6, 6, false},
        {DrawingStage::ellipse, true, 6, 6, true},
    };
    for (const auto& s : stages) {
        const SectionDrawing d = section_drawing(task.section, p, s.stage, 470, 420);
        EXPECT_EQ(d.centroid.has_value(), s.centroid);
        EXPECT_EQ(count(d, Ink::initial_axes), 6);
        EXPECT_EQ(count(d, Ink::central_axes), s.central_lines);
        EXPECT_EQ(count(d, Ink::principal_axes), s.principal_lines);
        EXPECT_EQ(d.ellipse.has_value(), s.ellipse);
        EXPECT_EQ(d.parts.size(), 2u);
    }
}

}  // namespace
}  // namespace ellipsa
