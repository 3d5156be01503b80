// The factor by which a screen designed in pixels for a small display is drawn on
// today's larger ones. Plain arithmetic, no Qt: host_desktop's
// scale_design_to_screen applies it to the screens.
#pragma once

#include <optional>

namespace host {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Factors go in steps of a quarter, so that a design's one-pixel lines stay even.
inline constexpr int kScaleStepsPerUnit = 4;

// The largest factor in steps of 0.25 at which the whole design fits `available`,
// at least 1 (a design larger than the screen is drawn as designed). `available`
// is in the desktop's own device-independent pixels, so that a desktop that
// already scales is counted once.
double fitting_scale(PixelSize design, PixelSize available);

// The factor in force: the configured one (`configured`, nullopt for "auto")
// or the fitting one. A configured factor larger than fits is lowered to the
// fitting one, so that no part of a screen falls off the display.
double chosen_scale(std::optional<double> configured, PixelSize design, PixelSize available);

}  // namespace host
