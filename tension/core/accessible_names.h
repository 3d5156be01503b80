#pragma once

#include <string>

#include "exercise_design.h"

namespace tensiq {

// What a screen reader says of an exercise screen control: its role in Russian
// ("Поле для ввода", "Nлевый, второй участок"), or its caption for a fixed one.
// Empty for rules and pictures' frames, which are not read out.
std::string accessible_name(const DesignControl& control);

// A longer help for the controls whose use the name does not tell; empty otherwise.
std::string accessible_description(const DesignControl& control);

}  // namespace tensiq
