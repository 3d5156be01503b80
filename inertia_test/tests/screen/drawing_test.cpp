#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "pixel_fixture.h"

namespace inermo::screen {
namespace {

using testing::count_pixels;
using testing::region;
using testing::ScreenFixture;

class DrawingTest : public ::testing::Test, public ScreenFixture {};

TEST_F(DrawingTest, PsetUsesTheGivenOrTheDrawingColourAndSetsTheLastPoint) {
    screen.pset({3, 2}, 4);
    screen.set_drawing_colour(11);
    screen.pset({5, 2});
    EXPECT_EQ(region(screen, 2, 1, 5, 3),
              ".....\n"
              ".4.B.\n"
              ".....\n");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{5, 2}));
    screen.pset({-1, 400}, 4);  // off the screen: nothing, and no crash
    EXPECT_EQ(count_pixels(screen, 4), 1);
}

TEST_F(DrawingTest, LinesIncludeBothEndsInEitherDirection) {
    screen.line({1, 1}, {6, 3}, 2);
    screen.line({6, 5}, {1, 5}, 3);
    EXPECT_EQ(region(screen, 0, 0, 8, 7),
              "........\n"
              ".22.....\n"
              "...22...\n"
              ".....22.\n"
              "........\n"
              ".333333.\n"
              "........\n");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{1, 5}));
}

// The x of every lit pixel of one row, in order.
std::vector<int> lit_in_row(const Screen& screen, int y) {
    std::vector<int> xs;
    for (int x = 0; x < kWidth; ++x) {
        if (screen.pixel(x, y) != 0) xs.push_back(x);
    }
    return xs;
}

std::vector<int> run(int first, int last) {
    std::vector<int> xs;
    for (int x = first; x <= last; ++x) xs.push_back(x);
    return xs;
}

// The reference interpreter steps every line from its upper end (the smaller y), whichever end
// comes first, and at an exact half takes the pixel nearer that end: these are its pixels.
TEST_F(DrawingTest, LinesStepFromTheirUpperEndAndKeepToItAtATie) {
    struct Case {
        Point from, to;
        std::vector<PixelPoint> lit;
    };
    const std::vector<PixelPoint> falling_right = {{94, 97}, {95, 97}, {96, 98},  {97, 98},
                                                   {98, 99}, {99, 99}, {100, 100}};
    const Case cases[] = {
        {{100, 100}, {94, 97}, falling_right},
        {{94, 97}, {100, 100}, falling_right},
        {{100, 140},
         {94, 143},
         {{94, 143}, {95, 142}, {96, 142}, {97, 141}, {98, 141}, {99, 140}, {100, 140}}},
        {{100, 200},
         {97, 206},
         {{100, 200}, {100, 201}, {99, 202}, {99, 203}, {98, 204}, {98, 205}, {97, 206}}},
        {{140, 206},
         {137, 200},
         {{137, 200}, {137, 201}, {138, 202}, {138, 203}, {139, 204}, {139, 205}, {140, 206}}},
    };
    for (const Case& c : cases) {
        screen.clear_screen();
        screen.line(c.from, c.to, 15);
        std::vector<PixelPoint> lit;
        for (int y = 90; y < 215; ++y) {
            for (int x = 90; x < 145; ++x) {
                if (screen.pixel(x, y) != 0) lit.push_back({x, y});
            }
        }
        std::vector<PixelPoint> expected = c.lit;
        std::sort(expected.begin(), expected.end(), [](PixelPoint p, PixelPoint q) {
            return std::pair(p.y, p.x) < std::pair(q.y, q.x);
        });
        EXPECT_EQ(lit, expected) << "LINE (" << c.from.x << "," << c.from.y << ")-(" << c.to.x
                                 << "," << c.to.y << ")";
    }

    // Long shallow lines: runs along the row, the first one cut short by the tie rule.
    screen.clear_screen();
    screen.line({260, 71}, {200, 50}, 15);
    EXPECT_EQ(lit_in_row(screen, 50), run(200, 201));
    EXPECT_EQ(lit_in_row(screen, 51), run(202, 204));
    EXPECT_EQ(lit_in_row(screen, 52), run(205, 207));
    EXPECT_EQ(lit_in_row(screen, 53), run(208, 210));
}

TEST_F(DrawingTest, TurtleStrokesFollowTheLineRule) {
    screen.set_last_point({100, 100});
    screen.draw("M97,106");
    const std::string as_turtle = region(screen, 96, 99, 6, 9);
    screen.clear_screen();
    screen.line({100, 100}, {97, 106}, 15);
    EXPECT_EQ(as_turtle, region(screen, 96, 99, 6, 9));
    EXPECT_EQ(screen.pixel(100, 101), 15);
    EXPECT_EQ(screen.pixel(99, 101), 0);
}

TEST_F(DrawingTest, BoxOutlineAndFilledBox) {
    screen.box({1, 1}, {5, 4}, 15);
    screen.filled_box({8, 3}, {7, 1}, 1);  // corners in any order
    EXPECT_EQ(region(screen, 0, 0, 10, 6),
              "..........\n"
              ".FFFFF.11.\n"
              ".F...F.11.\n"
              ".F...F.11.\n"
              ".FFFFF....\n"
              "..........\n");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{7, 1}));
}

TEST_F(DrawingTest, BoxWithEqualCoordinatesIsAStraightLine) {
    struct Case {
        Point from;
        Point to;
        const char* picture;
    };
    const Case cases[] = {
        {{2, 1}, {2, 4}, "......\n..7...\n..7...\n..7...\n..7...\n......\n"},
        {{1, 2}, {4, 2}, "......\n......\n.7777.\n......\n......\n......\n"},
        {{3, 3}, {3, 3}, "......\n......\n......\n...7..\n......\n......\n"},
    };
    for (const auto& c : cases) {
        screen.clear_screen();
        screen.box(c.from, c.to, 7);
        EXPECT_EQ(region(screen, 0, 0, 6, 6), c.picture);
    }
}

TEST_F(DrawingTest, FilledBoxThenRelativeTurtleMoveStartsAtItsSecondCorner) {
    // The axes of the rectangle tasks start with a relative move after the fill.
    screen.filled_box({401, 71}, {519, 129}, 1);
    screen.draw("C7 BM-1,+2 R3");
    EXPECT_EQ(region(screen, 516, 129, 6, 3),
              "1111..\n"
              "......\n"
              "..7777\n");
}

TEST_F(DrawingTest, CircleIsWiderThanHighByThePixelAspect) {
    // Radius 5 across (x 5 to 15), 5 * 0.729 = 3.6 rounded to 4 up and down (y 6 to 14).
    screen.circle({10, 10}, 5, 7);
    EXPECT_EQ(region(screen, 4, 5, 13, 11),
              ".............\n"
              "....77777....\n"
              "...7.....7...\n"
              "..7.......7..\n"
              ".7.........7.\n"
              ".7.........7.\n"
              ".7.........7.\n"
              "..7.......7..\n"
              "...7.....7...\n"
              "....77777....\n"
              ".............\n");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{10, 10}));
}

TEST_F(DrawingTest, LargeCircleReachesItsFourExtremes) {
    // The circle of tasks 5 and 6: radius 60 across, 44 (43.75 rounded) up and down.
    screen.circle({440, 100}, 60, 7);
    EXPECT_EQ(screen.pixel(380, 100), 7);
    EXPECT_EQ(screen.pixel(500, 100), 7);
    EXPECT_EQ(screen.pixel(440, 56), 7);
    EXPECT_EQ(screen.pixel(440, 144), 7);
    EXPECT_EQ(screen.pixel(379, 100), 0);
    EXPECT_EQ(screen.pixel(440, 55), 0);
    // Mirror symmetric in both axes.
    for (int dy = 0; dy <= 44; ++dy) {
        for (int dx = 0; dx <= 60; ++dx) {
            const auto c = screen.pixel(440 + dx, 100 + dy);
            ASSERT_EQ(screen.pixel(440 - dx, 100 + dy), c) << dx << "," << dy;
            ASSERT_EQ(screen.pixel(440 + dx, 100 - dy), c) << dx << "," << dy;
        }
    }
}

TEST_F(DrawingTest, LargeCircleTopAndBottomRows) {
    screen.circle({440, 100}, 60, 7);
    EXPECT_EQ(lit_in_row(screen, 56), run(432, 448));  // 17 pixels, unbroken
    EXPECT_EQ(lit_in_row(screen, 144), run(432, 448));
    for (const int y : {57, 143}) {
        const std::vector<int> row = lit_in_row(screen, y);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), 425) << y;
        EXPECT_EQ(row.back(), 455) << y;
    }
    for (const int y : {58, 142}) {
        const std::vector<int> row = lit_in_row(screen, y);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), 421) << y;
        EXPECT_EQ(row.back(), 459) << y;
    }
}

TEST_F(DrawingTest, FloodFillStaysInsideTheCircleOutline) {
    screen.circle({440, 100}, 60, 7);
    const int outline = count_pixels(screen, 7);
    screen.flood_fill({440, 100}, 1, 7);
    EXPECT_EQ(count_pixels(screen, 7), outline);
    EXPECT_EQ(screen.pixel(440, 100), 1);
    EXPECT_EQ(screen.pixel(381, 100), 1);
    EXPECT_EQ(screen.pixel(440, 143), 1);
    // Nothing leaked: every filled pixel lies within the outline's bounding box, and the
    // corners of that box (outside the curve) stay black.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (screen.pixel(x, y) == 1) {
                ASSERT_TRUE(x > 380 && x < 500 && y > 56 && y < 144) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(screen.pixel(382, 58), 0);
}

TEST_F(DrawingTest, FloodFillCasesOnASmallFigure) {
    // A box of colour 7 with a pixel of another colour inside and a gap-free wall.
    auto draw_figure = [this] {
        screen.clear_screen();
        screen.box({1, 1}, {6, 4}, 7);
        screen.pset({3, 2}, 4);
        screen.pset({4, 3}, 1);
    };
    struct Case {
        Point start;
        std::uint8_t fill;
        std::uint8_t border;
        const char* picture;
    };
    const Case cases[] = {
        // Fills over every colour but the border's, the fill colour included.
        {{2, 2}, 1, 7, "........\n.777777.\n.711117.\n.711117.\n.777777.\n........\n"},
        // Started on the border colour: nothing.
        {{1, 1}, 1, 7, "........\n.777777.\n.7.4..7.\n.7..1.7.\n.777777.\n........\n"},
        // Started outside: the outside fills, the inside stays.
        {{0, 0}, 2, 7, "22222222\n27777772\n27.4..72\n27..1.72\n27777772\n22222222\n"},
        // A border colour that is not the wall's: the fill runs through the wall.
        {{2, 2}, 3, 4, "33333333\n33333333\n33343333\n33333333\n33333333\n33333333\n"},
    };
    for (const auto& c : cases) {
        draw_figure();
        screen.flood_fill(c.start, c.fill, c.border);
        EXPECT_EQ(region(screen, 0, 0, 8, 6), c.picture)
            << "from " << c.start.x << "," << c.start.y;
    }
}

TEST_F(DrawingTest, FloodFillOfAnAreaAlreadyInTheFillColourEnds) {
    screen.filled_box({0, 0}, {639, 349}, 1);
    screen.flood_fill({320, 175}, 1, 7);
    EXPECT_EQ(count_pixels(screen, 1), kWidth * kHeight);
}

TEST_F(DrawingTest, EveryChangeRaisesTheVersionAndFramesCarryIt) {
    const auto before = screen.version();
    screen.pset({100, 100}, 2);
    const auto after_pset = screen.version();
    EXPECT_GT(after_pset, before);
    screen.print("x");
    EXPECT_GT(screen.version(), after_pset);
    // Every kind of drawing counts.
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"line",
         [this] {
             screen.line({10, 50}, {20, 50}, 3);
         }},
        {"box",
         [this] {
             screen.box({10, 60}, {20, 70}, 3);
         }},
        {"filled box",
         [this] {
             screen.filled_box({30, 60}, {40, 70}, 3);
         }},
        {"circle",
         [this] {
             screen.circle({100, 100}, 5, 3);
         }},
        {"flood fill",
         [this] {
             screen.flood_fill({15, 65}, 4, 3);
         }},
        {"turtle", [this] { screen.draw("BM200,200 R5"); }},
        {"number", [this] { screen.print_number(5); }},
        {"clear", [this] { screen.clear_screen(); }},
    };
    for (const auto& c : cases) {
        const auto v = screen.version();
        c.draw();
        EXPECT_GT(screen.version(), v) << c.name;
    }
    screen.pset({100, 100}, 2);
    const Frame frame = screen.frame();
    EXPECT_EQ(frame.version, screen.version());
    EXPECT_EQ(frame.pixels[100 * kWidth + 100], 2);
}

TEST_F(DrawingTest, VersionStaysWhenNothingChanged) {
    // The caret of the line editor is printed again at every poll: the window must not repaint
    // for that.
    screen.locate(21, 10);
    screen.print("^");
    const auto shown = screen.version();
    for (int i = 0; i < 5; ++i) {
        screen.locate(21, 10);
        screen.print("^");
    }
    screen.pset({0, 0}, 0);
    screen.filled_box({0, 0}, {5, 5}, 0);
    EXPECT_EQ(screen.version(), shown);
    screen.locate(21, 10);
    screen.print(" ");  // hidden again: a change
    EXPECT_GT(screen.version(), shown);
    const auto hidden = screen.version();
    screen.pset({72, 285}, 4);  // a drawn pixel inside that cell...
    screen.locate(21, 10);
    screen.print(" ");  // ...is wiped by the same text: a change too
    EXPECT_GT(screen.version(), hidden + 1);
    EXPECT_EQ(screen.pixel(72, 285), 0);
}

// The listener hears, per operation, the smallest rectangle of the pixels it changed, and
// nothing of operations that changed none.
TEST_F(DrawingTest, ChangeListenerGetsTheChangedRectangle) {
    std::vector<PixelRect> heard;
    screen.set_change_listener([&](const PixelRect& r) { heard.push_back(r); });
    struct Case {
        const char* name;
        std::function<void()> draw;
        PixelRect changed;
    };
    const Case cases[] = {
        {"filled box",
         [this] {
             screen.filled_box({10, 20}, {30, 25}, 4);
         },
         {10, 20, 30, 25}},
        {"line",
         [this] {
             screen.line({100, 100}, {97, 106}, 15);
         },
         {97, 100, 100, 106}},
        {"text",
         [this] {
             screen.locate(2, 3);
             screen.print("AB");
         },
         {16, 14, 31, 27}},
        {"circle",
         [this] {
             screen.circle({440, 100}, 60, 7);
         },
         {380, 56, 500, 144}},
        {"clear", [this] { screen.clear_screen(); }, {0, 0, kWidth - 1, kHeight - 1}},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.draw();
        ASSERT_EQ(heard.size(), 1U) << c.name;
        EXPECT_EQ(heard[0].x1, c.changed.x1) << c.name;
        EXPECT_EQ(heard[0].y1, c.changed.y1) << c.name;
        EXPECT_EQ(heard[0].x2, c.changed.x2) << c.name;
        EXPECT_EQ(heard[0].y2, c.changed.y2) << c.name;
    }
    screen.locate(2, 3);
    screen.print("AB");
    heard.clear();
    screen.filled_box({0, 0}, {5, 5}, 0);  // black on black
    screen.locate(2, 3);
    screen.print("AB");  // the same text again
    EXPECT_TRUE(heard.empty());

    // A region copy takes those pixels and leaves the rest of the frame as it was.
    screen.filled_box({10, 20}, {30, 25}, 4);
    Frame frame;
    frame.pixels.fill(9);
    screen.copy_region({10, 20, 30, 25}, frame);
    EXPECT_EQ(frame.pixels[20 * kWidth + 10], 4);
    EXPECT_EQ(frame.pixels[25 * kWidth + 30], 4);
    EXPECT_EQ(frame.pixels[19 * kWidth + 10], 9);
    EXPECT_EQ(frame.pixels[20 * kWidth + 31], 9);

    screen.set_change_listener({});
    heard.clear();
    screen.filled_box({0, 0}, {5, 5}, 3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DrawingTest, FramesCanBeCopiedWhileAnotherThreadDraws) {
    std::atomic<bool> stop{false};
    std::thread painter([this, &stop] {
        Frame frame;
        while (!stop.load()) screen.copy_frame(frame);
    });
    for (int i = 0; i < 200; ++i) {
        screen.filled_box({0, 0}, {639, 349}, static_cast<std::uint8_t>(i % 16));
        screen.print("ТЕСТ");
    }
    stop = true;
    painter.join();
    EXPECT_EQ(screen.pixel(639, 349), 199 % 16);
}

TEST_F(DrawingTest, OutlandishCoordinatesAreClippedQuietly) {
    screen.line({-1e9, 5}, {1e9, 5}, 3);
    screen.line({std::nan(""), 0}, {2, 0}, 3);
    screen.circle({320, 175}, 1e12, 3);
    screen.circle({320, 175}, -4, 3);
    screen.filled_box({-1e30, -1e30}, {1e30, 2}, 5);
    EXPECT_EQ(screen.pixel(639, 5), 3);
    EXPECT_EQ(screen.pixel(0, 5), 3);
    EXPECT_EQ(screen.pixel(0, 2), 5);
    EXPECT_EQ(screen.pixel(639, 3), 0);
}

}  // namespace
}  // namespace inermo::screen
