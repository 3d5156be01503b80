#include "menu_layout.h"

#include "topics.h"
#include "twips.h"

namespace velmora {

PxRect menu_group_place(int screen_width_px, int screen_height_px) {
    const auto twips = [](int px) { return static_cast<int>(host::px_to_twips(px)); };
    const int left = host::centred_start(twips(screen_width_px), twips(menu_design::kGroupWidth));
    const int top = host::centred_start(twips(screen_height_px), twips(menu_design::kGroupHeight));
    return to_px({static_cast<double>(left), static_cast<double>(top),
                  host::px_to_twips(menu_design::kGroupWidth),
                  host::px_to_twips(menu_design::kGroupHeight)});
}

std::vector<double> stacked_label_tops(double frame_height_twips,
                                       std::span<const double> label_heights_twips,
                                       double gap_twips) {
    std::vector<double> tops;
    if (label_heights_twips.empty()) return tops;
    double block = gap_twips * static_cast<double>(label_heights_twips.size() - 1);
    for (double height : label_heights_twips) block += height;
    double top = (frame_height_twips - block) / 2;
    for (double height : label_heights_twips) {
        tops.push_back(top);
        top += height + gap_twips;
    }
    return tops;
}

std::vector<PxRect> topic_label_places() {
    std::vector<double> heights;
    for (const Topic& topic : topics()) heights.push_back(topic.height_twips);
    const std::vector<double> tops = stacked_label_tops(
        host::px_to_twips(menu_design::kTopicFrame.height), heights, menu_design::kLabelGapTwips);
    std::vector<PxRect> places;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        PxRect place = to_px({0, tops[i], 0, heights[i]});
        place.left = menu_design::kLabelLeft;
        place.width = menu_design::kLabelWidth;
        places.push_back(place);
    }
    return places;
}

PxRect menu_button_place(int index) {
    return {menu_design::kButtonLeft,
            menu_design::kFirstButtonTop + index * menu_design::kButtonPitch,
            menu_design::kButtonWidth, menu_design::kButtonHeight};
}

}  // namespace velmora
