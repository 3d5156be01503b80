#include <gtest/gtest.h>

#include "pixel_fixture.h"

namespace inermo::screen {
namespace {

using testing::count_pixels;
using testing::region;
using testing::ScreenFixture;

// The figure view of the double and complex tasks: 5 pixels per unit, origin at (450,131).
const PixelRect kFigureView{350, 31, 550, 231};
const WorldRect kFigureWorld{-20, -20, 20, 20};

class ViewportTest : public ::testing::Test, public ScreenFixture {
  protected:
    void SetUp() override { screen.set_viewport(kFigureView, kFigureWorld); }
};

TEST_F(ViewportTest, WorldCoordinatesMapWithYUpwards) {
    struct Case {
        Point world;
        PixelPoint pixel;
    };
    const Case cases[] = {
        {{0, 0}, {450, 131}},
        {{-20, 20}, {350, 31}},
        {{20, -20}, {550, 231}},
        {{1, 1}, {455, 126}},
        {{-3, 2}, {435, 121}},
        {{-30, 0}, {300, 131}},  // outside the view still maps; drawing there is clipped
        // An exact half rounds to the even pixel counted from the view's corner: 107.5 to 108,
        // 87.5 to 88, 92.5 to 92, 112.5 to 112.
        {{1.5, 0}, {458, 131}},
        {{-2.5, 0}, {438, 131}},
        {{0, 1.5}, {450, 123}},
        {{0, -2.5}, {450, 143}},
        {{0.5, 0}, {452, 131}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screen.to_pixel(c.world), c.pixel) << c.world.x << "," << c.world.y;
    }
}

TEST_F(ViewportTest, DrawingIsClippedToTheView) {
    screen.line({-30, 0}, {30, 0}, 15);
    EXPECT_EQ(screen.pixel(350, 131), 15);
    EXPECT_EQ(screen.pixel(550, 131), 15);
    EXPECT_EQ(screen.pixel(349, 131), 0);
    EXPECT_EQ(screen.pixel(551, 131), 0);
    EXPECT_EQ(count_pixels(screen, 15), 201);

    screen.filled_box({-100, -100}, {100, 100}, 1);
    EXPECT_EQ(count_pixels(screen, 1), 201 * 201);
    screen.pset({25, 0}, 4);
    EXPECT_EQ(count_pixels(screen, 4), 0);
    screen.flood_fill({30, 30}, 2, 15);  // starts outside the view: nothing
    EXPECT_EQ(count_pixels(screen, 2), 0);
}

TEST_F(ViewportTest, FloodFillStopsAtTheViewEdge) {
    screen.flood_fill({0, 0}, 2, 15);
    EXPECT_EQ(count_pixels(screen, 2), 201 * 201);
}

TEST_F(ViewportTest, LastPointIsInWorldUnitsAndTheTurtleCountsPixels) {
    screen.line({-20, 0}, {20, 0}, 15);
    EXPECT_DOUBLE_EQ(screen.last_point().x, 20);
    EXPECT_DOUBLE_EQ(screen.last_point().y, 0);
    // The arrow head of the horizontal axis: drawn back from the right end, clipped at the edge.
    // Both strokes step from their upper end, so the upper one is not the lower one mirrored.
    screen.draw("nm-6,3m-6,-3");
    EXPECT_EQ(region(screen, 542, 127, 9, 9),
              ".........\n"
              "..FF.....\n"
              "....FF...\n"
              "......FF.\n"
              "FFFFFFFFF\n"  // the axis, ending at (550,131)
              ".....FF..\n"
              "...FF....\n"
              "..F......\n"
              ".........\n");
    // The turtle ends 6 pixels left and 3 up: (544,128), that is (18.8, 0.6) in the world.
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{544, 128}));
    EXPECT_NEAR(screen.last_point().x, 18.8, 1e-9);
    EXPECT_NEAR(screen.last_point().y, 0.6, 1e-9);
}

TEST_F(ViewportTest, TurtleAbsoluteMoveIsInScreenPixels) {
    screen.set_last_point({0, 0});
    screen.draw("BM400,100 R2");
    EXPECT_EQ(screen.pixel(400, 100), 15);
    EXPECT_EQ(screen.pixel(402, 100), 15);
    screen.draw("BM10,10 R5");  // outside the view: clipped away
    EXPECT_EQ(screen.pixel(12, 10), 0);
}

TEST_F(ViewportTest, CircleRadiusIsInWorldUnitsAcross) {
    // Radius 4 units = 20 pixels across, 20 * 0.729 = 14.6 rounded to 15 up and down.
    screen.circle({0, 0}, 4, 3);
    EXPECT_EQ(screen.pixel(470, 131), 3);
    EXPECT_EQ(screen.pixel(430, 131), 3);
    EXPECT_EQ(screen.pixel(450, 116), 3);
    EXPECT_EQ(screen.pixel(450, 146), 3);
    EXPECT_EQ(screen.pixel(471, 131), 0);
    EXPECT_EQ(screen.pixel(450, 115), 0);
}

TEST_F(ViewportTest, ResetReturnsToTheWholeScreenInPixels) {
    screen.reset_view();
    EXPECT_FALSE(screen.has_world());
    EXPECT_EQ(screen.to_pixel({10, 10}), (PixelPoint{10, 10}));
    screen.line({0, 0}, {639, 0}, 7);
    EXPECT_EQ(count_pixels(screen, 7), 640);
}

TEST(Viewport, DegenerateWorldIsIgnoredAndTheRectangleIsOrdered) {
    KeyQueue keys;
    FixedClock clock{0};
    Screen screen{keys, clock};
    screen.set_viewport({700, 50, 10, -5}, WorldRect{1, 0, 1, 5});
    EXPECT_FALSE(screen.has_world());
    const PixelRect r = screen.viewport();
    EXPECT_EQ(r.x1, 10);
    EXPECT_EQ(r.x2, 639);
    EXPECT_EQ(r.y1, 0);
    EXPECT_EQ(r.y2, 50);
}

}  // namespace
}  // namespace inermo::screen
