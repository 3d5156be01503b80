#include "sharp_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(SharpPages, TheLargerPageLiesBesideTheDesignPage) {
    EXPECT_EQ(velmora::sharp_page_path("pict/tensiq_teor.gif"), "pict/tensiq_teor@2x.gif");
    EXPECT_EQ(velmora::sharp_page_path("pict/Теория(изог_ось).gif"),
              "pict/Теория(изог_ось)@2x.gif");
    // Only pictures the viewer knows as pages have one.
    EXPECT_EQ(velmora::sharp_page_path("pict/page.png"), "");
    EXPECT_EQ(velmora::sharp_page_path(".gif"), "");
}

// A page at twice the size gives the design's pixels back, an odd last row rounded up.
TEST(SharpPages, DesignPixelsOfAPageAtTwiceItsSize) {
    EXPECT_EQ(velmora::design_px(4000, 2), 2000);
    EXPECT_EQ(velmora::design_px(4001, 2), 2001);
    EXPECT_EQ(velmora::design_px(737, 1), 737);
    EXPECT_EQ(velmora::design_px(0, 2), 0);
}

}  // namespace
