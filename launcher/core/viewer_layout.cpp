#include "viewer_layout.h"

#include "twips.h"

namespace velmora {

ViewerLayout viewer_layout(int screen_width_px, int screen_height_px) {
    using namespace viewer_design;
    const auto twips = [](int px) { return static_cast<int>(host::px_to_twips(px)); };
    const double button_width = host::px_to_twips(kButtonWidth);
    const double button_height = host::px_to_twips(kButtonHeight);

    ViewerLayout layout;
    layout.frame.width = host::px_to_twips(kFrameWidth);
    layout.frame.height = host::px_to_twips(kFrameHeight);
    layout.frame.left = host::centred_start(twips(screen_width_px), twips(kFrameWidth));
    // Raised by half a button so that frame and buttons together sit in the middle.
    layout.frame.top =
        host::centred_start(twips(screen_height_px), twips(kFrameHeight)) - button_height / 2;
    if (layout.frame.top < 0) layout.frame.top = 0;

    layout.scroll_bar = {layout.frame.right() + kScrollBarGapTwips,
                         layout.frame.top + kScrollBarTopOffsetTwips,
                         host::px_to_twips(kScrollBarWidth), host::px_to_twips(kScrollBarHeight)};

    const double buttons_top = layout.frame.bottom() + kButtonGapTwips;
    layout.close_button = {layout.frame.right() - kButtonGapTwips - button_width, buttons_top,
                           button_width, button_height};
    layout.switch_button = {layout.close_button.left - kButtonGapTwips - button_width, buttons_top,
                            button_width, button_height};
    return layout;
}

}  // namespace velmora
