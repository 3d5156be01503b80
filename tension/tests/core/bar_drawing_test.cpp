#include "bar_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace tensiq {
namespace {

BarScheme scheme_with(float P1, float P2, float P3, float q1, float q2, float q3, float L1,
                      float L2, float L3) {
    return BarScheme{P1, P2, P3, q1, q2, q3, L1, L2, L3};
}

// The scheme chosen by КАРАНДАШ.
BarScheme pencil_scheme() {
    return scheme_with(-12, 25, 20, -32, -28, -10, 0.5f, 1.5f, 1.8f);
}

template <typename Shape>
std::vector<Shape> shapes_of(const BarDrawing& drawing) {
    std::vector<Shape> found;
    for (const auto& shape : drawing.shapes) {
        if (const auto* s = std::get_if<Shape>(&shape)) {
            found.push_back(*s);
        }
    }
    return found;
}

bool has_line(const BarDrawing& drawing, DrawnLine line) {
    const auto lines = shapes_of<DrawnLine>(drawing);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Horizontal 20-pixel shafts at row height y: the arrows of one load row.
std::vector<int> arrow_starts_at(const BarDrawing& drawing, int y) {
    std::vector<int> starts;
    for (const auto& line : shapes_of<DrawnLine>(drawing)) {
        if (line.from.y == y && line.to.y == y && line.to.x - line.from.x == 20) {
            starts.push_back(line.from.x);
        }
    }
    return starts;
}

TEST(BarDrawing, PencilSchemeMatchesTheWorkedDrawing) {
    const BarDrawing drawing = draw_loaded_bar(pencil_scheme());
    EXPECT_EQ(std::tie(drawing.a, drawing.b, drawing.c), std::make_tuple(65, 197, 236));
    EXPECT_EQ(drawing.x1, 180);
    EXPECT_EQ(drawing.x2, 377);

    // Dimension line first, then the extension lines.
    const auto lines = shapes_of<DrawnLine>(drawing);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], (DrawnLine{{115, 160}, {615, 160}}));
    EXPECT_EQ(lines[1], (DrawnLine{{115, 85}, {115, 170}}));
    EXPECT_EQ(lines[2], (DrawnLine{{615, 50}, {615, 170}}));
    EXPECT_EQ(lines[3], (DrawnLine{{180, 50}, {180, 170}}));
    EXPECT_EQ(lines[4], (DrawnLine{{377, 40}, {377, 170}}));

    // The bar is drawn twice: before the forces and again over them.
    const std::vector<DrawnRectangle> bar = {
        {{115, 50}, {180, 100}}, {{180, 60}, {377, 90}}, {{377, 40}, {615, 110}}};
    auto expected_rectangles = bar;
    expected_rectangles.insert(expected_rectangles.end(), bar.begin(), bar.end());
    EXPECT_EQ(shapes_of<DrawnRectangle>(drawing), expected_rectangles);

    // P1 = -12 points right towards the support, tip at 140; P2 and P3 point left.
    const std::vector<DrawnCircle> circles = {{{115, 76}, 2}, {{180, 76}, 2}, {{377, 76}, 2}};
    EXPECT_EQ(shapes_of<DrawnCircle>(drawing), circles);
    for (const DrawnLine& line : {DrawnLine{{140, 75}, {115, 75}}, DrawnLine{{140, 76}, {115, 76}},
                                  DrawnLine{{140, 75}, {135, 72}}, DrawnLine{{140, 75}, {135, 78}},
                                  DrawnLine{{140, 76}, {135, 73}}, DrawnLine{{140, 76}, {135, 79}},
                                  DrawnLine{{155, 75}, {180, 75}}, DrawnLine{{155, 75}, {160, 72}},
                                  DrawnLine{{155, 76}, {160, 79}}, DrawnLine{{352, 76}, {377, 76}},
                                  DrawnLine{{352, 75}, {357, 78}}}) {
        EXPECT_TRUE(has_line(drawing, line))
            << line.from.x << "," << line.from.y << " - " << line.to.x << "," << line.to.y;
    }

    // Load rows of 2, 7 and 9 arrows above and below the bar, all pointing right.
    const std::vector<int> q1_starts = {120, 145};
    EXPECT_EQ(arrow_starts_at(drawing, 25).size(), 2u + 9u);  // q1 and q3 share the upper row
    EXPECT_EQ(arrow_starts_at(drawing, 30).size(), 7u);
    EXPECT_EQ(arrow_starts_at(drawing, 120).size(), 7u);
    EXPECT_EQ(arrow_starts_at(drawing, 125).size(), 2u + 9u);
    EXPECT_EQ(arrow_starts_at(drawing, 30).front(), 185);
    EXPECT_EQ(arrow_starts_at(drawing, 30).back(), 185 + 25 * 6);
    EXPECT_TRUE(has_line(drawing, {{140, 25}, {135, 22}}));  // head at the right end
    EXPECT_TRUE(has_line(drawing, {{140, 125}, {135, 128}}));
    EXPECT_FALSE(has_line(drawing, {{120, 25}, {125, 22}}));

    // The support: 15 points on the end face, each with its hatch line.
    const auto points = shapes_of<DrawnPoint>(drawing);
    ASSERT_EQ(points.size(), 15u);
    EXPECT_EQ(points.front(), (DrawnPoint{{615, 40}}));
    EXPECT_EQ(points.back(), (DrawnPoint{{615, 110}}));
    EXPECT_TRUE(has_line(drawing, {{615, 110}, {625, 115}}));

    struct ExpectedMarker {
        MarkerName name;
        double left;
        int top;
    };
    for (const auto& [name, left, top] :
         {ExpectedMarker{MarkerName::P1, 130, 60}, ExpectedMarker{MarkerName::P2, 155, 60},
          ExpectedMarker{MarkerName::P3, 352, 60}, ExpectedMarker{MarkerName::L1, 137.5, 143},
          ExpectedMarker{MarkerName::L2, 268.5, 143}, ExpectedMarker{MarkerName::L3, 485, 143},
          ExpectedMarker{MarkerName::q1, 147.5, 10}, ExpectedMarker{MarkerName::q2, 268.5, 10},
          ExpectedMarker{MarkerName::q3, 485, 10}}) {
        const Marker& marker = drawing.marker(name);
        EXPECT_TRUE(marker.shown) << marker.caption;
        EXPECT_DOUBLE_EQ(marker.left, left) << marker.caption;
        EXPECT_EQ(marker.top, top) << marker.caption;
    }
    EXPECT_EQ(drawing.marker(MarkerName::q2).caption, "q2");
    EXPECT_EQ(marker_left_pixel(drawing.marker(MarkerName::L1)), 138);
}

TEST(BarDrawing, PositiveLoadsPointAwayFromTheSupport) {
    // Б: P1 = 10 and q2 = 24 point left, P3 = -30 right; q3 = 0 is absent.
    const BarDrawing drawing =
        draw_loaded_bar(scheme_with(10, 25, -30, -32, 24, 0, 0.5f, 2.3f, 1.5f));
    EXPECT_EQ(drawing.x1, 115 + 58);                        // 500 * 0.5 / 4.3 = 58.1
    EXPECT_TRUE(has_line(drawing, {{90, 75}, {115, 75}}));  // P1 head 25 left of the free end
    EXPECT_TRUE(has_line(drawing, {{90, 75}, {95, 72}}));
    EXPECT_DOUBLE_EQ(drawing.marker(MarkerName::P1).left, 90);
    const int x2 = drawing.x2;
    EXPECT_TRUE(has_line(drawing, {{x2 + 25, 76}, {x2, 76}}));  // P3 head 25 right of its joint
    EXPECT_TRUE(has_line(drawing, {{x2 + 25, 76}, {x2 + 20, 79}}));
    EXPECT_DOUBLE_EQ(drawing.marker(MarkerName::P3).left, x2 + 15);
    // q2's arrows have their heads at the left end.
    const int xs = 120 + drawing.a;
    EXPECT_TRUE(has_line(drawing, {{xs, 30}, {xs + 5, 27}}));
    EXPECT_TRUE(has_line(drawing, {{xs, 120}, {xs + 5, 123}}));
    EXPECT_FALSE(has_line(drawing, {{xs + 20, 30}, {xs + 15, 27}}));
    EXPECT_FALSE(drawing.marker(MarkerName::q3).shown);
    EXPECT_TRUE(arrow_starts_at(drawing, 25).size() ==
                static_cast<std::size_t>(load_row_counts(drawing.a, drawing.b, drawing.c)[0] + 1));
}

TEST(BarDrawing, AbsentLoadsLeaveNoTraceButLengthsAreAlwaysMarked) {
    const BarDrawing drawing = draw_loaded_bar(scheme_with(0, 0, 0, 0, 0, 0, 1, 2, 2));
    EXPECT_TRUE(shapes_of<DrawnCircle>(drawing).empty());
    for (MarkerName name : {MarkerName::P1, MarkerName::P2, MarkerName::P3, MarkerName::q1,
                            MarkerName::q2, MarkerName::q3}) {
        EXPECT_FALSE(drawing.marker(name).shown) << drawing.marker(name).caption;
    }
    for (MarkerName name : {MarkerName::L1, MarkerName::L2, MarkerName::L3}) {
        EXPECT_TRUE(drawing.marker(name).shown) << drawing.marker(name).caption;
    }
    for (int y : {25, 30, 120, 125}) {
        EXPECT_TRUE(arrow_starts_at(drawing, y).empty()) << y;
    }
    // Dimension and extension lines, the support's hatching and the bar twice.
    EXPECT_EQ(shapes_of<DrawnLine>(drawing).size(), 5u + 15u);
    EXPECT_EQ(shapes_of<DrawnRectangle>(drawing).size(), 6u);
}

TEST(BarDrawing, SegmentLengthsAndArrowCounts) {
    struct Case {
        float L1, L2, L3;
        int a, b, c;
        std::array<int, 3> n;
    };
    const Case cases[] = {
        // 187 / 22 - 3 = 5.5 exactly: the tie goes to 6.
        {0.5f, 2, 1.5f, 62, 250, 187, {1, 8, 6}},
        // 231 / 22 - 3 = 7.5 exactly: the tie goes to 8.
        {0.5f, 1.9f, 1.7f, 60, 231, 207, {1, 8, 6}},
        {1.4f, 1.4f, 2.4f, 134, 134, 230, {4, 3, 7}},
        // Shares that come out whole: the lengths count as their decimal values,
        // so 500 * 1.4 / 5 is 140 and not 139.
        {1.4f, 1.4f, 2.2f, 140, 140, 220, {5, 3, 7}},
        {1, 2, 2, 100, 200, 200, {3, 6, 6}},
    };
    for (const Case& t : cases) {
        const BarDrawing drawing = draw_loaded_bar(scheme_with(1, 1, 1, 1, 1, 1, t.L1, t.L2, t.L3));
        SCOPED_TRACE(::testing::Message() << t.L1 << " " << t.L2 << " " << t.L3);
        EXPECT_EQ(std::tie(drawing.a, drawing.b, drawing.c), std::tie(t.a, t.b, t.c));
        EXPECT_EQ(drawing.x1, 115 + t.a);
        EXPECT_EQ(drawing.x2, 115 + t.a + t.b);
        EXPECT_EQ(load_row_counts(drawing.a, drawing.b, drawing.c), t.n);
        EXPECT_EQ(arrow_starts_at(drawing, 30).size(), static_cast<std::size_t>(t.n[1] + 1));
    }
}

// Every combination of the scheme table's lengths: the bar ends at the support,
// the counts are never negative and the rows stay near their segments.
TEST(BarDrawing, EveryTableLengthCombinationFitsTheDrawing) {
    const float first[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.1f, 1.2f, 1.3f, 1.4f};
    const float second[] = {2.3f, 2.2f, 2.1f, 2, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f};
    const float third[] = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2, 2.1f, 2.2f, 2.3f, 2.4f};
    for (float L1 : first) {
        for (float L2 : second) {
            for (float L3 : third) {
                SCOPED_TRACE(::testing::Message() << L1 << " " << L2 << " " << L3);
                const BarDrawing d = draw_loaded_bar(scheme_with(1, 1, 1, 1, 1, 1, L1, L2, L3));
                ASSERT_GE(d.a, 48);
                ASSERT_LE(d.a, 162);
                ASSERT_GE(d.b, 134);
                ASSERT_LE(d.b, 267);
                ASSERT_GE(d.c, 144);
                ASSERT_LE(d.c, 279);
                ASSERT_GE(d.a + d.b + d.c, 498);
                const auto rectangles = shapes_of<DrawnRectangle>(d);
                ASSERT_EQ(rectangles[2].opposite.x, 615);
                const auto n = load_row_counts(d.a, d.b, d.c);
                ASSERT_GE(*std::min_element(n.begin(), n.end()), 0);
                // Where the last arrow of each row ends, relative to its segment's end.
                const int q1_end = 120 + 25 * n[0] + 20;
                const int q2_end = 120 + d.a + 25 * n[1] + 20;
                const int q3_end = 120 + d.a + d.b + 25 * n[2] + 20;
                ASSERT_GE(q1_end, d.x1 - 23);
                ASSERT_LE(q1_end, d.x1 + 16);
                ASSERT_GE(d.x2 - q2_end, 5);
                ASSERT_LE(d.x2 - q2_end, 42);
                ASSERT_GE(615 - q3_end, 5);
                ASSERT_LE(615 - q3_end, 42);
            }
        }
    }
}

TEST(BarDrawing, RoundHalfEvenSendsTiesToTheEvenNeighbour) {
    const std::pair<double, long> cases[] = {{5.5, 6},   {6.5, 6},   {7.5, 8}, {0.5, 0},
                                             {1.25, 1},  {5.95, 6},  {7.7, 8}, {-0.5, 0},
                                             {-1.5, -2}, {-1.2, -1}, {2.0, 2}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(round_half_even(value), expected) << value;
    }
}

TEST(BarDrawing, ThePanelShowsAbsentLoadsInRedAndNothingBeforeTheChoice) {
    std::array<std::string, 9> values = {"10", "25", "30", "32", "24", "0", "0.5", "2.3", "1.5"};
    std::array<bool, 9> red{};
    red[5] = true;
    const auto texts = data_panel_texts(values, red);
    ASSERT_EQ(texts.size(), 18u);
    EXPECT_EQ(texts[0].text, "P1 =");
    EXPECT_EQ(texts[1].text, "10");
    EXPECT_EQ(texts[0].top, texts[1].top);
    EXPECT_GT(texts[1].left, texts[0].left);
    EXPECT_EQ(texts[11].text, "0");
    EXPECT_EQ(texts[11].colour, kWarningRed);
    EXPECT_EQ(texts[9].colour, kBlack);
    EXPECT_EQ(texts[16].text, "L3 =");
    for (std::size_t i = 2; i < texts.size(); i += 2) {
        EXPECT_GT(texts[i].top, texts[i - 2].top);  // one row per quantity, top to bottom
    }
    for (const auto& text : texts) {
        EXPECT_LT(text.left, kDataPanelRight);
    }

    const auto empty_panel = data_panel_texts({}, {});
    ASSERT_EQ(empty_panel.size(), 9u);
    EXPECT_EQ(empty_panel[8].text, "L3 =");
}

}  // namespace
}  // namespace tensiq
