#include "exercise_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "bar_drawing.h"
#include "small_screens_design.h"

namespace tensiq {
namespace {

struct Box {
    int left, top, right, bottom;  // inclusive
    bool meets(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
};

Box box_of(const DrawnShape& shape) {
    return std::visit(
        [](const auto& s) -> Box {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, DrawnLine>) {
                return {std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y),
                        std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)};
            } else if constexpr (std::is_same_v<T, DrawnRectangle>) {
                return {std::min(s.corner.x, s.opposite.x), std::min(s.corner.y, s.opposite.y),
                        std::max(s.corner.x, s.opposite.x), std::max(s.corner.y, s.opposite.y)};
            } else if constexpr (std::is_same_v<T, DrawnCircle>) {
                return {s.centre.x - s.radius, s.centre.y - s.radius, s.centre.x + s.radius,
                        s.centre.y + s.radius};
            } else {
                return {s.at.x, s.at.y, s.at.x, s.at.y};
            }
        },
        shape);
}

// A control standing in front of the scheme picture, in the picture's pixels.
Box in_picture(const char* name) {
    const DesignPlace picture = design_control("Pic1")->place;
    const DesignPlace place = design_control(name)->place;
    const int left = place.left - picture.left;
    const int top = place.top - picture.top;
    return {left, top, left + place.width - 1, top + place.height - 1};
}

// "Вопрос № :" and the question number stay clear of every line of the drawing
// (the fixed end with its hatching is at 615..625 whatever the scheme) and of the
// markers, for every combination of lengths and load directions of the table.
TEST(ExerciseDesignTest, QuestionNumberStaysClearOfTheDrawing) {
    const Box caption = in_picture("Label32");
    const Box number = in_picture("Text11");
    for (std::size_t r1 = 1; r1 <= kSchemeRows; ++r1) {
        for (std::size_t r2 = 1; r2 <= kSchemeRows; ++r2) {
            for (std::size_t r3 = 1; r3 <= kSchemeRows; ++r3) {
                for (const float sign : {1.0f, -1.0f}) {
                    const BarScheme scheme{sign * 10,
                                           sign * 25,
                                           sign * 30,
                                           sign * 32,
                                           sign * 24,
                                           sign * 10,
                                           scheme_table_value(r1, 6),
                                           scheme_table_value(r2, 7),
                                           scheme_table_value(r3, 8)};
                    const BarDrawing drawing = draw_loaded_bar(scheme);
                    for (const DrawnShape& shape : drawing.shapes) {
                        ASSERT_FALSE(box_of(shape).meets(caption)) << r1 << r2 << r3;
                        ASSERT_FALSE(box_of(shape).meets(number)) << r1 << r2 << r3;
                    }
                    for (const Marker& marker : drawing.markers) {
                        if (!marker.shown) continue;
                        // A marker is at most two letters of 8 point type.
                        const int left = marker_left_pixel(marker);
                        const Box area{left, marker.top, left + 20, marker.top + 13};
                        ASSERT_FALSE(area.meets(caption)) << marker.caption;
                    }
                }
            }
        }
    }
}

TEST(ExerciseDesignTest, EveryControlOnceAndInsideTheScreen) {
    std::set<std::string> names;
    for (const DesignControl& control : exercise_design()) {
        EXPECT_TRUE(names.insert(std::string(control.name)).second) << control.name;
        EXPECT_GE(control.place.left, 0) << control.name;
        EXPECT_LE(control.place.left + control.place.width, kDesignWidth) << control.name;
        EXPECT_LE(control.place.top + control.place.height, kDesignHeight) << control.name;
        EXPECT_EQ(design_control(control.name), &control);
    }
    // The results cells of three segments (seven each, with two captions) and the rest.
    EXPECT_EQ(names.size(), 17u + 12u + 3u * 9u);
    EXPECT_EQ(design_control("Text99"), nullptr);
}

TEST(ExerciseDesignTest, ControlsShowTheRunsState) {
    ExerciseScreen state;
    state.results.far_value = {"-6", "0", "44.2"};
    state.results.largest_force[2] = "44.2";
    EXPECT_EQ(shown_text(*design_control("Text32"), state), "0");  // segment 2, far end
    EXPECT_EQ(shown_text(*design_control("Text27"), state), "44.2");
    EXPECT_EQ(shown_text(*design_control("Text9"), state), kStartPrompt);
    EXPECT_EQ(shown_text(*design_control("Label36"), state), "N1MAX =");
    EXPECT_FALSE(shown(*design_control("Label32"), state));
    EXPECT_TRUE(shown(*design_control("Command3"), state));
    EXPECT_FALSE(shown(*design_control("Command2"), state));
    EXPECT_EQ(input_limit(state), kSurnameLimit);
    state.answer_button_visible = true;
    EXPECT_EQ(input_limit(state), kAnswerFieldLimit);
}

// The task items' runs of spaces are part of the text: 40 before item 3, 51 at the end.
TEST(SmallScreensDesignTest, RulesTextsKeepTheirSpacesAndButtonsSitInTheFrames) {
    const ScreenText* items = nullptr;
    for (const ScreenText& text : rules_design().texts) {
        if (text.name == kTaskItemsLabel) items = &text;
    }
    ASSERT_NE(items, nullptr);
    const std::string_view text = items->text;
    const std::string run(kTaskItemsSpaceRun, ' ');
    EXPECT_NE(text.find(run + "3. Найти"), std::string_view::npos);
    EXPECT_EQ(text.size() - text.find_last_not_of(' ') - 1, 51u);
    for (const SmallScreenDesign* screen : {&rules_design(), &exit_confirmation_design()}) {
        const DesignPlace f = screen->frame;
        for (const ScreenButton& button : {screen->first, screen->second}) {
            EXPECT_GE(button.place.left, f.left) << button.caption;
            EXPECT_LE(button.place.left + button.place.width, f.left + f.width) << button.caption;
            EXPECT_GE(button.place.top, f.top) << button.caption;
            EXPECT_LE(button.place.top + button.place.height, f.top + f.height) << button.caption;
        }
        EXPECT_LT(screen->first.place.left + screen->first.place.width, screen->second.place.left);
    }
}

}  // namespace
}  // namespace tensiq
