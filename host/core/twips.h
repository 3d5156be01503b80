#pragma once

#include <cmath>

namespace host {

// The screens are designed for a 96-dpi display, where 15 twips make one pixel.
inline constexpr double kTwipsPerPixel = 15.0;

constexpr double px_to_twips(double px) {
    return px * kTwipsPerPixel;
}

// Widgets sit on whole pixels; twips that fall between two pixels go to the nearer one.
inline int twips_to_whole_px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Placement texts centre with whole-number division that cuts the fraction off; a
// screen smaller than the thing centred keeps it at the screen's edge.
constexpr int centred_start(int outer, int inner) {
    return outer > inner ? (outer - inner) / 2 : 0;
}

}  // namespace host
