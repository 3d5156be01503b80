#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercise_run.h"
#include "variants.h"

namespace progib {

// What a screen reader says of one control of a screen: its name and, where
// the name does not tell what the control is for, a longer description.
// `control` is the control's object name; the screen itself is named by its own.
struct AccessibleText {
    std::string_view control;
    std::string name;
    std::string description;
};

// The rules screen and the exit confirmation: fixed texts. Their captions
// (the rules, the question) are read out as they stand and are not listed.
std::vector<AccessibleText> rules_screen_texts();
std::vector<AccessibleText> exit_confirmation_texts();
// The message box of the fifth error (its title is the program's name) and its button.
std::vector<AccessibleText> fifth_error_box_texts();

// The exercise screen as the run stands: labels that show a value name it
// with what it is ("Количество ошибок: 2"), the message and the verdict are
// read out as their texts, the picture and the results table are described.
std::vector<AccessibleText> exercise_screen_texts(const ExerciseRun& run);

// What the picture shows, in a few sentences: the beam with its supports and
// loads and, as far as drawn, the M diagram and the deflected axis with its
// scale and marked deflections. `exaggeration` is the drawing's factor.
std::string picture_description(const Task& task, const DrawingState& state, double exaggeration);

}  // namespace progib
