#include "page_scroll.h"

#include <algorithm>
#include <cmath>

#include "twips.h"

namespace velmora {

PageScroll page_scroll(double page_height_twips, double area_height_twips, double shag) {
    PageScroll scroll;
    scroll.twips_per_unit = shag;
    const double hidden = page_height_twips - area_height_twips;
    if (!(shag > 0) || !(hidden > 0)) return scroll;

    const double units = std::nearbyint(hidden / shag);
    if (units <= kScrollRangeLimit) {
        scroll.maximum = static_cast<int>(units);
        return scroll;
    }
    scroll.maximum = kScrollRangeLimit;
    scroll.twips_per_unit = hidden / kScrollRangeLimit;
    const auto scaled = [&](int units_at_shag) {
        return std::max(
            1, static_cast<int>(std::lround(units_at_shag * shag / scroll.twips_per_unit)));
    };
    scroll.arrow_step = scaled(kArrowStepUnits);
    scroll.page_step = scaled(kPageStepUnits);
    return scroll;
}

double page_top_twips(const PageScroll& scroll, int value) {
    const int held = std::clamp(value, 0, scroll.maximum);
    return held == 0 ? 0.0 : -scroll.twips_per_unit * held;
}

int page_top_px(const PageScroll& scroll, int value) {
    return host::twips_to_whole_px(page_top_twips(scroll, value));
}

}  // namespace velmora
