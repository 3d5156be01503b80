/*
 * Checks the geometry of the menu and the viewer against figures worked out by hand, then the
 * state that a chosen topic leaves behind. Label and viewer positions are computed in twips, 15 to
 * a pixel, and become whole pixels only at the end, so the exact values and their rounding are
 * tested apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "launcher_state.h"
#include "menu_layout.h"
#include "topics.h"
#include "viewer_layout.h"

namespace velmora {
namespace {

TEST(LabelStacking, CentresTheSixTopicsWithEqualGaps) {
    std::vector<double> heights;
    for (const Topic& topic : topics()) heights.push_back(topic.height_twips);
    // 4095 − (375 + 675 + 4 × 315) − 5 × 200 = 785, half of it above the first label.
    const std::vector<double> tops = stacked_label_tops(4095, heights, 200);
    const std::vector<double> expected = {392.5, 967.5, 1842.5, 2357.5, 2872.5, 3387.5};
    EXPECT_EQ(tops, expected);
    // The same margin is left below the last label.
    EXPECT_DOUBLE_EQ(4095 - (tops.back() + heights.back()), 392.5);
}

TEST(LabelStacking, HandlesAnEmptyListAndAFrameTooSmall) {
    EXPECT_TRUE(stacked_label_tops(1000, {}, 200).empty());
    const std::vector<double> heights = {600, 600};
    // The labels and their gap need 1400 of 1000, so the margin is (1000 − 1400) / 2 = −200: the
    // stack stays centred and sticks out equally at both ends, its last label ending at 1200.
    EXPECT_EQ(stacked_label_tops(1000, heights, 200), (std::vector<double>{-200, 600}));
}

TEST(LabelStacking, PlacesTheLabelsOnWholePixelsWithoutOverlap) {
    const std::vector<PxRect> places = topic_label_places();
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(places[0].top, 26);     // 392.5 twips
    EXPECT_EQ(places[1].height, 45);  // the two-line topic
    for (std::size_t i = 1; i < places.size(); ++i) {
        // A gap of 200 twips is 13.3 px, so at least 13 whole pixels must remain after rounding.
        EXPECT_GE(places[i].top, places[i - 1].top + places[i - 1].height + 13) << i;
    }
    EXPECT_LE(places.back().top + places.back().height, menu_design::kTopicFrame.height);
}

TEST(MenuPlacement, CentresTheGroupAndCutsTheFractionOff) {
    struct Case {
        int width, height;
        PxRect expected;
    };
    const Case cases[] = {
        {1024, 768, {174, 135, 675, 497}},  // (1024 − 675) / 2 = 174.5 -> 174
        {1280, 1024, {302, 263, 675, 497}},
        {600, 400, {0, 0, 675, 497}},  // a screen smaller than the group keeps it in view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu_group_place(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

TEST(ViewerPlacement, FollowsTheFrameInTwips) {
    const ViewerLayout layout = viewer_layout(1024, 768);
    // (15360 − 11355) \ 2 = 2002; (11520 − 7995) \ 2 − 495 / 2 = 1514.5.
    EXPECT_DOUBLE_EQ(layout.frame.left, 2002);
    EXPECT_DOUBLE_EQ(layout.frame.top, 1514.5);
    EXPECT_DOUBLE_EQ(layout.scroll_bar.left, layout.frame.right() + 50);
    EXPECT_DOUBLE_EQ(layout.scroll_bar.top, layout.frame.top + 100);
    EXPECT_DOUBLE_EQ(layout.close_button.top, layout.frame.bottom() + 200);
    EXPECT_DOUBLE_EQ(layout.close_button.right(), layout.frame.right() - 200);
    EXPECT_DOUBLE_EQ(layout.switch_button.right(), layout.close_button.left - 200);
    EXPECT_DOUBLE_EQ(layout.switch_button.top, layout.close_button.top);

    // Here the nearest pixel counts: 1514.5 twips are 100.97 px and give 101, whereas the menu
    // group's place has its fraction cut off.
    const PxRect frame = to_px(layout.frame);
    EXPECT_EQ(frame, (PxRect{133, 101, 757, 533}));
}

TEST(LauncherState, ChoosingATopicSetsCodeAndCaption) {
    LauncherState state;
    EXPECT_FALSE(topic_buttons_enabled(state));
    EXPECT_EQ(state.shag, 3);
    // The code is not the number in the caption: code 1 carries caption 4. The result may be
    // dereferenced only for a code that has a topic, since code 5 gives null below.
    choose_topic(state, *topic_by_code(1));
    EXPECT_EQ(state.tema, 1u);
    EXPECT_EQ(state.zagol, "4. Построение эпюр Q(y) и M(z) при изгибе стержня.");
    EXPECT_TRUE(topic_buttons_enabled(state));
    EXPECT_EQ(topic_by_code(5), nullptr);
}

}  // namespace
}  // namespace velmora
