// The window's sampling of the framebuffer, on cases worked out by hand; that it matches Qt's
// own scaling on every display size is checked against Qt in inermo_scaling_tests.
#include "nearest_scaling.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "colours.h"

namespace inermo::screen {
namespace {

std::vector<int> halves(int first, int count) {
    std::vector<int> sources(static_cast<std::size_t>(count));
    std::iota(sources.begin(), sources.end(), first);
    for (int& s : sources) s /= 2;
    return sources;
}

// Twice the size: every source pixel shows as two, whatever part of the target is clipped.
TEST(NearestScalingTest, DoublesAtFactorTwo) {
    const NearestScaling whole =
        nearest_scaling({0, 0, 1280, 700}, {0, 0, 640, 350}, {0, 0, 1280, 700}, 640, 350);
    EXPECT_EQ(whole.columns.first, 0);
    EXPECT_EQ(whole.columns.sources, halves(0, 1280));
    EXPECT_EQ(whole.rows.sources, halves(0, 700));

    const NearestScaling part =
        nearest_scaling({0, 0, 1280, 700}, {0, 0, 640, 350}, {101, 7, 50, 3}, 640, 350);
    EXPECT_EQ(part.columns.first, 101);
    EXPECT_EQ(part.columns.sources, halves(101, 50));
    EXPECT_EQ(part.rows.first, 7);
    EXPECT_EQ(part.rows.sources, halves(7, 3));
}

// A target that starts half a pixel in is rounded to start at pixel 1 and be 6 wide; the
// sixth sample would step past the picture's edge, so that pixel is left out.
TEST(NearestScalingTest, LeavesOutAPixelThatWouldStepPastTheEdge) {
    const NearestScaling s =
        nearest_scaling({0.5, 0.5, 6.25, 6.25}, {630, 340, 10, 10}, {0, 0, 100, 100}, 640, 350);
    EXPECT_EQ(s.columns.first, 1);
    EXPECT_EQ(s.columns.sources, (std::vector<int>{631, 633, 635, 636, 638}));
    EXPECT_EQ(s.rows.sources, (std::vector<int>{341, 343, 345, 346, 348}));
}

TEST(NearestScalingTest, CoversNothingOutsideTheClipOrWithoutSize) {
    const AreaF all{0, 0, 640, 350};
    EXPECT_TRUE(
        nearest_scaling({0, 0, 100, 100}, all, {200, 0, 50, 50}, 640, 350).columns.sources.empty());
    EXPECT_TRUE(nearest_scaling({10, 10, 10.2, 50}, all, {0, 0, 100, 100}, 640, 350)
                    .columns.sources.empty());
    EXPECT_TRUE(
        nearest_scaling({0, 0, 100, 100}, all, {0, 0, 0, 0}, 640, 350).rows.sources.empty());
}

// A row in true colour: each column's pixel through the palette, the high bits of a
// framebuffer byte ignored, and a length that is no multiple of four.
TEST(NearestScalingTest, ScalesARowThroughThePalette) {
    const ByteColours colours = byte_colours();
    const std::uint8_t pixels[] = {kBlue, 0xF0 | kWhite, kLightRed};
    const std::vector<int> columns{0, 0, 1, 1, 1, 2, 2};
    std::vector<std::uint32_t> out(columns.size());
    scale_row(pixels, colours, columns, out.data());
    const std::uint32_t blue = 0xFF000000U | kPaletteRgb[kBlue];
    const std::uint32_t white = 0xFF000000U | kPaletteRgb[kWhite];
    const std::uint32_t red = 0xFF000000U | kPaletteRgb[kLightRed];
    EXPECT_EQ(out, (std::vector<std::uint32_t>{blue, blue, white, white, white, red, red}));
}

}  // namespace
}  // namespace inermo::screen
