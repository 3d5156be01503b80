#pragma once

#include <span>
#include <string_view>

#include "exercise_design.h"

namespace tensiq {

// The rules screen Form2 and the exit confirmation Form3: fixed texts, a frame and
// two buttons each, in pixels of their designs. Their texts are quoted exactly,
// leading blanks and runs of spaces included.
struct ScreenText {
    std::string_view name;
    std::string_view text;
    DesignPlace place;
    FontLook font;
    bool red = false;
    Alignment alignment = Alignment::left;
    bool wraps = true;  // breaks its text onto further lines inside its place
};

struct ScreenButton {
    std::string_view name;
    std::string_view caption;
    DesignPlace place;
};

struct SmallScreenDesign {
    std::string_view name;
    int width = 0;
    int height = 0;
    DesignPlace frame;  // the rectangle around the texts, both corners on its outline
    std::span<const ScreenText> texts;
    ScreenButton first;   // "ПЕРЕЙТИ К ТЕСТУ" / "Да"
    ScreenButton second;  // "ВЫХОД" / "Нет"
};

const SmallScreenDesign& rules_design();
const SmallScreenDesign& exit_confirmation_design();

// The task items of the rules screen: their run of 40 spaces is meant to push the
// third item onto a line of its own, which only the design's own font did; the
// screen breaks the line there.
inline constexpr std::string_view kTaskItemsLabel = "Label14";
inline constexpr std::size_t kTaskItemsSpaceRun = 40;

}  // namespace tensiq
