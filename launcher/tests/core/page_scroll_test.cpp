#include "page_scroll.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "pages.h"
#include "topics.h"
#include "twips.h"

namespace velmora {
namespace {

PageScroll scroll_for_page_px(int height) {
    return page_scroll(host::px_to_twips(height), host::px_to_twips(500), 3);
}

TEST(PageScroll, RangeAndShiftForPagesOfEveryHeight) {
    struct Case {
        int page_px;
        int maximum;
        int shift_at_maximum_px;  // how far the page is moved up at the last value
    };
    const Case cases[] = {
        {2000, 7500, 1500},                         // its last 500 px are visible
        {400, 0, 0},                                // shorter than the area: stays at its top
        {500, 0, 0},                                // exactly the area
        {501, 5, 1},          {7053, 32765, 6553},  // the tallest page that fits the 16-bit range
        {7054, 32767, 6554},  // just too tall: coarser units, still reaching the bottom
        {10000, 32767, 9500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page_px);
        const PageScroll scroll = scroll_for_page_px(c.page_px);
        EXPECT_EQ(scroll.maximum, c.maximum);
        EXPECT_EQ(page_top_px(scroll, scroll.maximum), -c.shift_at_maximum_px);
        EXPECT_EQ(page_top_px(scroll, 0), 0);
    }
}

TEST(PageScroll, OneUnitIsAFifthOfAPixel) {
    const PageScroll scroll = scroll_for_page_px(2000);
    EXPECT_DOUBLE_EQ(page_top_twips(scroll, 7500), -22500);
    EXPECT_EQ(page_top_px(scroll, 5), -1);
    EXPECT_EQ(page_top_px(scroll, scroll.arrow_step), -20);
    EXPECT_EQ(page_top_px(scroll, scroll.page_step / 8), -200);
}

TEST(PageScroll, ValuesOutsideTheRangeAreHeldAtItsEnds) {
    const PageScroll scroll = scroll_for_page_px(2000);
    EXPECT_EQ(page_top_px(scroll, -50), 0);
    EXPECT_EQ(page_top_px(scroll, 100000), -1500);
    const PageScroll flat = scroll_for_page_px(300);
    EXPECT_EQ(page_top_px(flat, 1000), 0);
}

TEST(PageScroll, ATallPageKeepsTheStepsOnScreen) {
    // A 10000 px page hides 9500 px in 32767 units: 100 units would be 29 px, so the
    // arrow step shrinks to keep its 20 px and the page step its 1600 px.
    const PageScroll scroll = scroll_for_page_px(10000);
    EXPECT_NEAR(page_top_twips(scroll, scroll.arrow_step), -host::px_to_twips(20), 15);
    EXPECT_NEAR(page_top_twips(scroll, scroll.page_step), -host::px_to_twips(1600), 15);
    EXPECT_EQ(scroll_for_page_px(2000).arrow_step, 100);
    EXPECT_EQ(scroll_for_page_px(2000).page_step, 8000);
}

TEST(PageScroll, ANonPositiveFactorScrollsNothing) {
    EXPECT_EQ(page_scroll(30000, 7500, 0).maximum, 0);
    EXPECT_EQ(page_scroll(30000, 7500, -3).maximum, 0);
}

// The names themselves come from the one list that the material build reads too; what
// holds for every list is checked here.
TEST(Pages, EveryTopicHasItsTheoryAndExamplePage) {
    std::set<std::string_view> names;
    for (const Topic& topic : topics()) {
        const auto theory = page_file(topic.code, true);
        const auto example = page_file(topic.code, false);
        ASSERT_TRUE(theory && example) << topic.code;
        EXPECT_NE(*theory, *example) << topic.code;
        EXPECT_TRUE(theory->ends_with(".gif") && example->ends_with(".gif")) << topic.code;
        names.insert(*theory);
        names.insert(*example);
    }
    // Topics 2 and 3 (codes 4 and 3) share their theory page only.
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(page_file(4, true), page_file(3, true));
    EXPECT_NE(page_file(4, false), page_file(3, false));
    // The pages that the viewer's description names by their file.
    EXPECT_EQ(page_file(2, true), "Теория(изог_ось).gif");
    EXPECT_EQ(page_file(2, false), "пример-выполнения(изог-ось).gif");
    EXPECT_EQ(page_file(0, true), std::nullopt);
    EXPECT_EQ(page_file(5, false), std::nullopt);
    EXPECT_EQ(page_path("C:\\Kurs", 7, true), "C:\\Kurs\\pict\\tensiq_teor.gif");
    EXPECT_EQ(switch_caption(true), "К практике");
    EXPECT_EQ(switch_caption(false), "К теории");
}

}  // namespace
}  // namespace velmora
