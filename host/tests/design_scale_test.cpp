#include "design_scale.h"

#include <gtest/gtest.h>

namespace {

constexpr host::PixelSize kDesign{800, 600};

struct DisplayCase {
    const char* name;
    host::PixelSize display;
    double factor;
};

class FittingScaleTest : public ::testing::TestWithParam<DisplayCase> {};

// The height decides on every wide display: 600 × factor must not pass it.
TEST_P(FittingScaleTest, LargestQuarterStepThatFits) {
    EXPECT_EQ(host::fitting_scale(kDesign, GetParam().display), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FittingScaleTest,
    ::testing::Values(DisplayCase{"design_size", {800, 600}, 1.0},
                      DisplayCase{"wxga", {1280, 800}, 1.25},      // 750 <= 800 < 900
                      DisplayCase{"hd", {1366, 768}, 1.25},        // 750 <= 768
                      DisplayCase{"full_hd", {1920, 1080}, 1.75},  // 1050 <= 1080 < 1200
                      DisplayCase{"qhd", {2560, 1440}, 2.25},      // 1350 <= 1440 < 1500
                      DisplayCase{"uhd", {3840, 2160}, 3.5},       // 2100 <= 2160 < 2250
                      // A desktop scaling a 4K display by 2 leaves 1920 × 1080 to fit.
                      DisplayCase{"uhd_desktop_scaled_2", {1920, 1080}, 1.75},
                      // Exactly twice the design: the step itself fits.
                      DisplayCase{"exactly_twice", {1600, 1200}, 2.0},
                      // Tall displays: the width decides.
                      DisplayCase{"portrait", {1080, 1920}, 1.25},
                      // Smaller than the design, or no screen at all: drawn as designed.
                      DisplayCase{"smaller", {640, 480}, 1.0}, DisplayCase{"empty", {0, 0}, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FittingScale, DesignWithoutSizeIsNotScaled) {
    EXPECT_EQ(host::fitting_scale({0, 600}, {1920, 1080}), 1.0);
}

TEST(ChosenScale, AutoIsTheFittingFactor) {
    EXPECT_EQ(host::chosen_scale(std::nullopt, kDesign, {1920, 1080}), 1.75);
}

TEST(ChosenScale, ConfiguredFactorWinsWhileTheDesignFits) {
    EXPECT_EQ(host::chosen_scale(1.0, kDesign, {1920, 1080}), 1.0);
    EXPECT_EQ(host::chosen_scale(1.3, kDesign, {1920, 1080}), 1.3);
}

TEST(ChosenScale, ConfiguredFactorTooLargeForTheDisplayIsLowered) {
    EXPECT_EQ(host::chosen_scale(2.0, kDesign, {1920, 1080}), 1.75);
    EXPECT_EQ(host::chosen_scale(2.0, kDesign, {800, 600}), 1.0);
}

}  // namespace
