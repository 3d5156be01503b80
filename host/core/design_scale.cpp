/*
 * Finds the scale by integer division in quarter steps, with 1 as its floor, and lets a configured
 * factor lower it but not raise it.
 */
#include "design_scale.h"

#include <algorithm>

namespace host {

double fitting_scale(PixelSize design, PixelSize available) {
    if (design.width <= 0 || design.height <= 0) return 1.0;
    // Whole steps only: n / 4 fits when n * design <= 4 * available.
    const long long across =
        static_cast<long long>(kScaleStepsPerUnit) * available.width / design.width;
    const long long down =
        static_cast<long long>(kScaleStepsPerUnit) * available.height / design.height;
    // A 640 × 480 design on 1920 × 1080 gives 12 across and 9 down, so 9 steps or 2.25.
    const long long steps = std::max<long long>(kScaleStepsPerUnit, std::min(across, down));
    return static_cast<double>(steps) / kScaleStepsPerUnit;
}

double chosen_scale(std::optional<double> configured, PixelSize design, PixelSize available) {
    const double fitting = fitting_scale(design, available);
    if (!configured) return fitting;
    // The configured factor is not rounded to a quarter.
    return std::min(*configured, fitting);
}

}  // namespace host
