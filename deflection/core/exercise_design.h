#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "variants.h"

namespace progib {

// The screens are designed in pixels of an 800 × 600 display; the host scales
// the whole design to the screen.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

struct DesignPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The exercise screen's parts and where they stand.
namespace exercise_places {
inline constexpr DesignPlace message{8, 8, 784, 44};   // the question or the prompt
inline constexpr DesignPlace verdict{8, 56, 784, 22};  // the last answer's verdict
// Once solved, the closing text takes the message's place and the verdict's
// (hidden then): up to four lines, with what became of the results and the
// journal's notice.
inline constexpr DesignPlace closing_text{8, 8, 784, 70};
inline constexpr DesignPlace input_caption{8, 82, 120, 18};      // " Поле для ввода"
inline constexpr DesignPlace question_caption{560, 82, 90, 18};  // "Вопрос № :"
inline constexpr DesignPlace question_number{652, 80, 60, 20};
inline constexpr DesignPlace input{8, 102, 480, 34};
inline constexpr DesignPlace unit{494, 102, 130, 34};
inline constexpr DesignPlace enter_button{632, 102, 160, 34};    // surname, then Enter
inline constexpr DesignPlace met_button{8, 102, 200, 34};        // "выполнено"
inline constexpr DesignPlace not_met_button{216, 102, 200, 34};  // "не выполнено"
inline constexpr DesignPlace picture{8, 144, 584, 300};
inline constexpr DesignPlace task_panel{600, 144, 192, 300};
inline constexpr DesignPlace results{8, 452, 584, 140};
inline constexpr DesignPlace error_caption{600, 452, 192, 18};  // "КОЛИЧЕСТВО ОШИБОК :"
inline constexpr DesignPlace error_count{600, 472, 60, 40};
inline constexpr DesignPlace surname{668, 480, 124, 24};
inline constexpr DesignPlace exit_button{688, 552, 104, 40};
}  // namespace exercise_places

// The results table: cells of three columns, filled row by row.
inline constexpr int kResultColumns = 3;
inline constexpr int kResultRows = 5;

inline constexpr std::string_view kInputCaption = " Поле для ввода";
inline constexpr std::string_view kQuestionCaption = "Вопрос № :";
inline constexpr std::string_view kErrorCaption = "КОЛИЧЕСТВО ОШИБОК :";
inline constexpr std::string_view kSurnameButton = "Ввести фамилию";
inline constexpr std::string_view kAnswerButton = "Для ввода нажмите Enter";
inline constexpr std::string_view kExitButton = "Выход";

// The rules screen, top to bottom, and its two buttons.
struct RulesLine {
    std::string_view text;
    bool red = false;
    bool heading = false;  // centred, larger
};
std::span<const RulesLine> rules_lines();
inline constexpr std::string_view kGoToTest = "ПЕРЕЙТИ К ТЕСТУ";
inline constexpr std::string_view kLeave = "ВЫХОД";

// The exit confirmation.
inline constexpr std::string_view kExitQuestion =
    "Вы действительно хотите покинуть программу-тест ?";
inline constexpr std::string_view kYes = "Да";
inline constexpr std::string_view kNo = "Нет";
namespace exit_places {
inline constexpr DesignPlace frame{224, 232, 352, 146};
inline constexpr DesignPlace question{236, 244, 328, 60};
inline constexpr DesignPlace yes_button{256, 320, 120, 40};
inline constexpr DesignPlace no_button{424, 320, 120, 40};
// Under the frame: how many of the run's records still wait for the journal
// (journal::exit_note), in 9 pt, centred and wrapped; hidden while none waits.
inline constexpr DesignPlace journal_note{224, 386, 352, 100};
}  // namespace exit_places

// The task's data as the panel beside the drawing lists it.
std::vector<std::string> task_lines(const Task& task);

}  // namespace progib
