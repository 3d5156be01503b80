#pragma once

#include <string>
#include <string_view>

#include "exercise_run.h"

namespace ellipsa {

// What a screen reader says of a control or a picture: a short Russian name and,
// where the name does not tell its use or what it shows, a sentence more.
struct AccessibleText {
    std::string name;
    std::string description;
};

// The name a screen reader gives a screen as it comes up.
std::string_view screen_accessible_name(Screen screen);

// The parts of the exercise screen that show the run; the fixed captions and the
// results table's headers are read out as their own text.
enum class ExercisePart {
    picture,
    surname,
    task_data,
    question_number,
    error_count,
    message,
    symbol,
    input,
    unit,
    enter_button,
    verdict,
    hint,
    check,
    exit_button,
};

// The text of a part as the run stands: a part that shows a value has it in its
// name ("Количество ошибок: 1"), since a label's text is not read out beside its name.
AccessibleText accessible_text(ExercisePart part, const ExerciseRun& run);

// A cell of the results table: "Ответ 1, F, см²: 40", or that it is not found yet.
AccessibleText result_accessible_text(const ExerciseScreen& state, int question_number);

}  // namespace ellipsa
