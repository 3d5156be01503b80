#pragma once

#include <string>
#include <string_view>

#include "exercise_run.h"

namespace epyura {

// What a screen reader says of a control of the screens, by its name in the
// design tables ("goToTest", "input", "verdict", "drawing"): its role in
// Russian and, where the role does not tell its use, how it is used. Empty for
// a control it does not know: a fixed caption is read out as it is written.
struct SpokenText {
    std::string name;
    std::string description;
};
SpokenText spoken_control(std::string_view control);

// The name of a box whose text changes, with what it shows now
// ("Результат: Правильно"); the role alone while it is empty.
std::string spoken_with_shown(std::string_view control, std::string_view shown);

// The input line's description: while a question is asked, the question with its
// unit and tolerance, so that the student hears at the input what to type.
std::string input_description(const ExerciseRun& run);

// The drawing in words: how the beam is held, its sections and loads with
// their places, and how far the diagrams of Qy and Mz are drawn.
std::string drawing_description(const ExerciseRun& run);

// The results table in words: the values filled so far at each point, the
// reactions with their check, |Mz|max, the required Wz and the I-beam.
std::string results_description(const ExerciseRun& run);

}  // namespace epyura
