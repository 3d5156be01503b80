#include "force_diagram.h"

#include <gtest/gtest.h>

namespace tensiq {
namespace {

void expect_line(const DiagramLine& line, TwipPoint from, TwipPoint to) {
    EXPECT_DOUBLE_EQ(line.from.x, from.x);
    EXPECT_NEAR(line.from.y, from.y, 1e-3);
    EXPECT_DOUBLE_EQ(line.to.x, to.x);
    EXPECT_NEAR(line.to.y, to.y, 1e-3);
    EXPECT_EQ(line.width, 1);
}

// The scheme chosen by Б: N runs 10 .. -6, 19 .. 74.2 and 44.2 .. 44.2.
TEST(ForceDiagram, SegmentsOfTheWorkedSchemeJoinTheirEndValues) {
    expect_line(draw_force_segment(1, 10, -6), {0, 880}, {2350, 1008});
    expect_line(draw_force_segment(2, 19, 74.2f), {2350, 808}, {4880, 366.4});
    expect_line(draw_force_segment(3, 44.2f, 44.2f), {4880, 606.4}, {7320, 606.4});
}

TEST(ForceDiagram, NegativeForcesLieBelowTheAxisAndLargeOnesBeyondTheEdge) {
    const DiagramLine below = draw_force_segment(2, -5, -20);
    EXPECT_GT(below.from.y, kDiagramAxisY);
    EXPECT_GT(below.to.y, below.from.y);
    const DiagramLine beyond = draw_force_segment(3, 130, -250);
    EXPECT_LT(beyond.from.y, 0);                  // cut off at the top edge
    EXPECT_GT(beyond.to.y, kDiagramHeightTwips);  // and at the bottom edge
}

TEST(ForceDiagram, ShowsTheFixedLinesAndOnlyTheSegmentsAnswered) {
    std::array<std::optional<DiagramSegment>, 3> drawn{};
    auto lines = force_diagram(drawn);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (DiagramLine{{0, 960}, {7320, 960}, 2}));
    EXPECT_EQ(lines[1], (DiagramLine{{2350, 0}, {2350, 1920}, 2}));
    EXPECT_EQ(lines[2], (DiagramLine{{4880, 0}, {4880, 1920}, 2}));

    drawn[0] = DiagramSegment{10, -6};
    drawn[2] = DiagramSegment{44.2f, 44.2f};
    lines = force_diagram(drawn);
    ASSERT_EQ(lines.size(), 5u);
    expect_line(lines[3], {0, 880}, {2350, 1008});
    expect_line(lines[4], {4880, 606.4}, {7320, 606.4});
}

TEST(ForceDiagram, TwipsBecomeTheNearestPixel) {
    const std::pair<double, int> cases[] = {{0, 0},      {960, 64},   {880, 59},   {1008, 67},
                                            {2350, 157}, {4880, 325}, {7320, 488}, {606.4, 40},
                                            {-160, -11}, {7.4, 0},    {7.5, 1}};
    for (const auto& [twips, pixel] : cases) {
        EXPECT_EQ(diagram_pixel(twips), pixel) << twips;
    }
    // Absurd values stay defined rather than overflowing.
    EXPECT_GT(diagram_pixel(1e300), 100000);
    EXPECT_LT(diagram_pixel(-1e300), -100000);
}

}  // namespace
}  // namespace tensiq
