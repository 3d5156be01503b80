#include <gtest/gtest.h>

#include "pixel_fixture.h"

namespace inermo::screen {
namespace {

using testing::region;
using testing::ScreenFixture;

class TurtleTest : public ::testing::Test, public ScreenFixture {};

struct TurtleCase {
    const char* commands;
    const char* picture;  // 9x9 pixels around the start (4,4)
    PixelPoint end;
};

TEST_F(TurtleTest, MovesPrefixesAndColours) {
    const TurtleCase cases[] = {
        {"R3",
         ".........\n.........\n.........\n.........\n....FFFF.\n"
         ".........\n.........\n.........\n.........\n",
         {7, 4}},
        {"u2 l",  // lower case; an omitted count is 1
         ".........\n.........\n...FF....\n....F....\n....F....\n"
         ".........\n.........\n.........\n.........\n",
         {3, 2}},
        {"E2F2",
         ".........\n.........\n......F..\n.....F.F.\n....F...F\n"
         ".........\n.........\n.........\n.........\n",
         {8, 4}},
        {"G2H2",
         ".........\n.........\n.........\n.........\nF...F....\n"
         ".F.F.....\n..F......\n.........\n.........\n",
         {0, 4}},
        {"BR2 R2",  // B: the first move leaves no trace
         ".........\n.........\n.........\n.........\n......FFF\n"
         ".........\n.........\n.........\n.........\n",
         {8, 4}},
        {"NR3 D2",  // N: draws and comes back
         ".........\n.........\n.........\n.........\n....FFFF.\n"
         "....F....\n....F....\n.........\n.........\n",
         {4, 6}},
        {"NF NG",  // "NF" draws a diagonal and comes back
         ".........\n.........\n.........\n.........\n....F....\n"
         "...F.F...\n.........\n.........\n.........\n",
         {4, 4}},
        {"BNR2",  // the prefixes combine: no trace and no move
         ".........\n.........\n.........\n.........\n.........\n"
         ".........\n.........\n.........\n.........\n",
         {4, 4}},
        {"M6,6",  // absolute
         ".........\n.........\n.........\n.........\n....F....\n"
         ".....F...\n......F..\n.........\n.........\n",
         {6, 6}},
        {"M+2,-1 m-2,+1",  // a signed x makes both relative; both ways step from the upper end
         ".........\n.........\n.........\n.....FF..\n....F....\n"
         ".........\n.........\n.........\n.........\n",
         {4, 4}},
        {"C4 R1 C12 D1",  // the second line's first pixel covers the first one's last
         ".........\n.........\n.........\n.........\n....4C...\n"
         ".....C...\n.........\n.........\n.........\n",
         {5, 5}},
        {"D 1 0 R1",  // blanks inside a number are skipped too
         ".........\n.........\n.........\n.........\n....F....\n"
         "....F....\n....F....\n....F....\n....F....\n",
         {5, 14}},
        {" r 2 ; d 1 x",  // blanks and unknown characters are skipped
         ".........\n.........\n.........\n.........\n....FFF..\n"
         "......F..\n.........\n.........\n.........\n",
         {6, 5}},
    };
    for (const auto& c : cases) {
        screen.set_graphics_mode();
        screen.set_last_point({4, 4});
        screen.draw(c.commands);
        EXPECT_EQ(region(screen, 0, 0, 9, 9), c.picture) << "commands \"" << c.commands << "\"";
        EXPECT_EQ(screen.last_pixel(), c.end) << "commands \"" << c.commands << "\"";
    }
}

TEST_F(TurtleTest, ColourCarriesOverIntoLaterCommandTexts) {
    screen.set_last_point({1, 1});
    screen.draw("C3 R1");
    screen.draw("R1");
    EXPECT_EQ(screen.drawing_colour(), 3);
    EXPECT_EQ(region(screen, 0, 0, 4, 2), "....\n.333\n");
}

TEST_F(TurtleTest, RectangleOfTheFirstTasksEndsWhereItsStringSays) {
    screen.draw(" C15 BM400,70 R120 D60 ND10 L120 ND10 NL10 U60 NL10");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{400, 70}));
    EXPECT_EQ(screen.pixel(520, 70), 15);
    EXPECT_EQ(screen.pixel(520, 140), 15);  // "ND10" at the lower right corner
    EXPECT_EQ(screen.pixel(390, 70), 15);   // the closing "NL10"
    EXPECT_EQ(screen.pixel(460, 100), 0);
    screen.draw(" BM-5,+1 NF NG D58 NE H BM+7,+7 NE NF R118 NH G");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{518, 136}));
}

TEST_F(TurtleTest, BrokenCommandsAreDropped) {
    screen.set_last_point({10, 10});
    screen.draw("M5");            // no comma
    screen.draw("M5,");           // no y
    screen.draw("C");             // no colour number
    screen.draw("R99999999999");  // clamped, not overflowed
    EXPECT_EQ(screen.drawing_colour(), 15);
    EXPECT_EQ(screen.pixel(639, 10), 15);
    EXPECT_EQ(screen.pixel(9, 10), 0);
}

TEST_F(TurtleTest, ManyLongMovesStopAtTheCoordinateLimit) {
    std::string far;
    for (int i = 0; i < 10; ++i) far += "BR30000 BD30000 ";
    screen.draw(far);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{32767, 32767}));
    screen.draw("BM10,10 L3");  // and the turtle still works afterwards
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{7, 10}));
}

TEST(TurtleLastPoint, EveryDrawingOperationLeavesItsPoint) {
    KeyQueue keys;
    FixedClock clock{0};
    Screen screen{keys, clock};
    screen.set_graphics_mode();
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{320, 175}));  // mode start: the centre
    screen.pset({10, 20}, 1);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{10, 20}));
    screen.line({1, 2}, {30, 40}, 1);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{30, 40}));
    screen.box({5, 6}, {50, 60}, 1);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{50, 60}));
    screen.circle({200, 100}, 10, 1);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{200, 100}));
    screen.flood_fill({300, 300}, 2, 1);
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{300, 300}));
    screen.draw("BR5 BD5");
    EXPECT_EQ(screen.last_pixel(), (PixelPoint{305, 305}));
}

}  // namespace
}  // namespace inermo::screen
