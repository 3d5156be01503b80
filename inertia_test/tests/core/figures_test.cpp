// The figures as a headless run draws them, against small pixel fixtures worked out by hand from
// the drawing rules: arrow heads (where a line steps from its upper end and keeps to it at a tie),
// the round figure's top rows, and a central axis on an exact half of a pixel.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "complex_figures.h"
#include "replay_run.h"
#include "screen.h"
#include "student.h"

namespace inermo::cli {
namespace {

// A region of a captured frame as text, one line per pixel row: "." for black, the colour's hex
// digit otherwise.
std::string region(const Capture& capture, int x0, int y0, int width, int height) {
    std::string out;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const int c = capture.frame.pixels[static_cast<std::size_t>(y * screen::kWidth + x)];
            out += c == 0 ? '.' : "0123456789ABCDEF"[c];
        }
        out += '\n';
    }
    return out;
}

int pixel(const Capture& capture, int x, int y) {
    return capture.frame.pixels[static_cast<std::size_t>(y * screen::kWidth + x)];
}

// The screen of every task as the student first sees it, in a run answered right throughout.
std::vector<Capture> task_screens(double seed) {
    const testing::RunDimensions run = testing::dimensions_for_seed(seed);
    std::string keys = " ";
    for (int task = 1; task <= 13; ++task) {
        keys += "{shot:task" + std::to_string(task) + "}" + testing::right_task(run, task);
    }
    ParsedScript script = parse_key_script(keys);
    Replay replay = run_replay(seed, std::move(script.steps));
    replay.captures.pop_back();  // the end
    return replay.captures;
}

TEST(Figures, AxesOfTheRectangles) {
    const std::vector<Capture> screens = task_screens(51234.5);
    ASSERT_EQ(screens.size(), 13U);
    for (const int task : {1, 2}) {
        const Capture& shot = screens[task - 1];
        // "R95 NG NH" from (442,99): the Z axis ends at (537,99) in its arrow head.
        EXPECT_EQ(region(shot, 533, 97, 7, 5),
                  ".......\n"
                  "...7...\n"
                  "77777..\n"
                  "...7...\n"
                  ".......\n")
            << "task " << task;
        // "U45 NF G" up to (460,64): the Y axis's head.
        EXPECT_EQ(region(shot, 457, 62, 7, 6),
                  ".......\n"
                  ".......\n"
                  "...7...\n"
                  "..777..\n"
                  "...7...\n"
                  "...7...\n")
            << "task " << task;
    }
    for (const int task : {3, 4}) {
        const Capture& shot = screens[task - 1];
        EXPECT_EQ(region(shot, 470, 122, 7, 5),
                  ".......\n"
                  "...7...\n"
                  "77777..\n"
                  "...7...\n"
                  ".......\n")
            << "task " << task;
        EXPECT_EQ(region(shot, 427, 57, 7, 6),
                  ".......\n"
                  ".......\n"
                  "...7...\n"
                  "..777..\n"
                  "...7...\n"
                  "...7...\n")
            << "task " << task;
    }
}

// The circle of radius 60 around (440,100): 44 rows up, its top row 17 pixels wide, the next two
// rows reaching 15 and 19 pixels out; blue inside, and the Y axis (x 440) through it.
TEST(Figures, TopOfTheCircle) {
    const std::vector<Capture> screens = task_screens(7.0);
    ASSERT_EQ(screens.size(), 13U);
    for (const int task : {5, 6}) {
        EXPECT_EQ(region(screens[task - 1], 424, 55, 33, 4),
                  "................7................\n"
                  "........77777777777777777........\n"
                  ".7777777111111117111111117777777.\n"
                  "711111111111111171111111111111117\n")
            << "task " << task;
        EXPECT_EQ(pixel(screens[task - 1], 440, 144), 7);
        EXPECT_EQ(pixel(screens[task - 1], 431, 144), 0);
        EXPECT_EQ(pixel(screens[task - 1], 432, 144), 7);
    }
}

// The arrow heads of the figure view's axes, drawn from (0,20) and (20,0) over the grid: each
// stroke, like the reference's LINE (100,100)-(94,97), steps from its upper end and keeps to
// it at a tie.
TEST(Figures, ArrowHeadsOfTheFigureView) {
    const std::vector<Capture> screens = task_screens(33333.0);
    ASSERT_EQ(screens.size(), 13U);
    for (int task = 7; task <= 10; ++task) {
        const Capture& shot = screens[task - 1];
        EXPECT_EQ(region(shot, 446, 31, 9, 7),
                  "8888F8888\n"
                  "....F....\n"
                  "...FFF...\n"
                  "...FFF...\n"
                  "..F.F.F..\n"
                  "88F8F8F88\n"
                  ".F..F..F.\n")
            << "task " << task;
        // Both strokes step from their upper end: the upper one is not the lower one mirrored.
        EXPECT_EQ(region(shot, 543, 127, 9, 9),
                  "..8....8.\n"
                  ".FF....8.\n"
                  "..8FF..8.\n"
                  "..8..FF8.\n"
                  "FFFFFFFF.\n"
                  "..8.FF.8.\n"
                  "..FF...8.\n"
                  ".F8....8.\n"
                  "..8....8.\n")
            << "task " << task;
    }
}

// Zo lies on the view's lower edge; its letter and index are drawn below the view.
TEST(Figures, ZoAxisBelowTheView) {
    for (const double seed : {51234.5, 7.0, 33333.0, 86399.0}) {
        const std::vector<Capture> screens = task_screens(seed);
        ASSERT_EQ(screens.size(), 13U);
        for (int task = 11; task <= 13; ++task) {
            const Capture& shot = screens[task - 1];
            for (int x = 537; x <= 544; ++x) EXPECT_EQ(pixel(shot, x, 234), 11) << x;
            EXPECT_EQ(pixel(shot, 548, 244), 11) << "task " << task;
            EXPECT_EQ(pixel(shot, 350, 231), 11) << "task " << task;
            EXPECT_EQ(pixel(shot, 550, 231), 11) << "task " << task;
        }
    }
}

// Seed 260 gives task 11 the centroid G = 17.5: the central axis at world y -2.5 lies on an
// exact half, 112.5 pixels below the view's top, and goes to the even row 112, screen row 143.
TEST(Figures, CentralAxisOnAnExactHalf) {
    constexpr double kSeed = 260;
    const testing::RunDimensions run = testing::dimensions_for_seed(kSeed);
    ASSERT_EQ(centroid_distance(run.complexes[0]), 17.5F);
    std::string keys = " ";
    for (int task = 1; task <= 10; ++task) keys += testing::right_task(run, task);
    keys += testing::centroid_formula(run.complexes[0]) + "{enter}{shot:axis}";
    ParsedScript script = parse_key_script(keys);
    const Replay replay = run_replay(kSeed, std::move(script.steps));
    ASSERT_EQ(replay.captures.front().mark, "axis");
    const Capture& shot = replay.captures.front();
    for (const int x : {351, 400, 543}) {
        EXPECT_EQ(pixel(shot, x, 143), 12) << x;
        EXPECT_NE(pixel(shot, x, 142), 12) << x;
        EXPECT_NE(pixel(shot, x, 144), 12) << x;
    }
    // Its arrow head at (550,143), as the right-hand arrow of the grid tasks.
    EXPECT_EQ(pixel(shot, 549, 143), 12);
    EXPECT_EQ(pixel(shot, 548, 144), 12);
    EXPECT_EQ(pixel(shot, 547, 144), 12);
    EXPECT_EQ(pixel(shot, 544, 146), 12);
    // The upper stroke steps from (544,140) down to the tip.
    for (const auto& [x, y] :
         {std::pair{544, 140}, {545, 140}, {546, 141}, {547, 141}, {548, 142}, {549, 142}}) {
        EXPECT_EQ(pixel(shot, x, y), 12) << x << "," << y;
    }
    EXPECT_NE(pixel(shot, 545, 141), 12);
}

}  // namespace
}  // namespace inermo::cli
