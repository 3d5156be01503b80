#pragma once

#include <string>
#include <string_view>

#include "exercise_design.h"

namespace tensiq {

// What a screen reader says of an exercise screen control: its role in Russian
// ("Поле для ввода", "Nлевый, второй участок"), or its caption for a fixed one.
// Empty for rules and pictures' frames, which are not read out.
std::string accessible_name(const DesignControl& control);

// A longer help for the controls whose use the name does not tell; empty otherwise.
std::string accessible_description(const DesignControl& control);

// What the rules screen's and the exit question's buttons do, by screen and button
// name ("Form2", "Command1"); empty for a button the screens do not have.
std::string small_screen_button_description(std::string_view screen, std::string_view button);

}  // namespace tensiq
