#pragma once

#include "design.h"
#include "small_screens_design.h"

namespace tensiq::app {

struct SmallScreenButtons {
    DesignButton* first = nullptr;
    DesignButton* second = nullptr;
};

// Builds the texts, the frame and the two buttons of the rules screen or the exit
// confirmation from the core's design into a screen's design area.
SmallScreenButtons build_small_screen(QWidget* design, const SmallScreenDesign& screen);

}  // namespace tensiq::app
