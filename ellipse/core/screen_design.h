#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exercise_run.h"

namespace ellipsa {

// The screens are designed in pixels of an 800 × 600 display; the host scales
// the whole design to the screen it is shown on.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;

struct DesignPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The type of a text: points of a 96 dpi display, bold unless said otherwise.
struct FontLook {
    double points = 8;
    bool bold = true;
    bool italic = false;
};

// A fixed text of the rules screen or the exit confirmation.
struct ScreenText {
    std::string_view text;
    DesignPlace place;
    FontLook font;
    bool red = false;
    bool centred = false;
};

struct ScreenButton {
    std::string_view caption;
    DesignPlace place;
    std::string_view description;  // what the button does, for a screen reader
};

struct SmallScreenDesign {
    DesignPlace frame;  // the rectangle drawn around the texts
    std::span<const ScreenText> texts;
    ScreenButton first;   // "ПЕРЕЙТИ К ТЕСТУ" / "Да"
    ScreenButton second;  // "ВЫХОД" / "Нет", the exit confirmation's default
};

const SmallScreenDesign& rules_design();
const SmallScreenDesign& exit_confirmation_design();
// Under the exit confirmation's frame and as wide: the results journal's note on
// the records that still wait (its text comes from the journal; empty: none).
const ScreenText& exit_journal_note_design();

// The places of the exercise screen.
struct ExerciseLayout {
    DesignPlace picture;           // the section drawn to scale
    DesignPlace surname_caption;   // "Фамилия :"
    DesignPlace surname;           // the grey surname box
    DesignPlace task_data;         // the parts, their place and their table values
    DesignPlace question_caption;  // "Вопрос № :"
    DesignPlace question_number;
    DesignPlace errors_caption;  // "Ошибок :"
    DesignPlace error_count;
    DesignPlace message;  // the question asked or the start prompt
    // The closing text, once solved: the message with the room of the input row
    // and its button below it, which are gone then.
    DesignPlace closing_message;
    DesignPlace symbol;        // "F ="
    DesignPlace input;         // the one input line
    DesignPlace unit;          // "см²"
    DesignPlace enter_button;  // "Ввести фамилию" / "Для ввода нажмите Enter"
    DesignPlace verdict_caption;  // "РЕЗУЛЬТАТ :"
    DesignPlace verdict;
    DesignPlace hint;         // the slip named, how to type a number
    DesignPlace results;      // the table of right values, two rows of 11 cells
    DesignPlace check;        // Ju + Jv = Jz + Jy
    DesignPlace exit_button;  // "Выход"
};
const ExerciseLayout& exercise_layout();

inline constexpr std::string_view kSurnameCaption = "Фамилия :";
inline constexpr std::string_view kQuestionCaption = "Вопрос № :";
inline constexpr std::string_view kErrorsCaption = "Ошибок :";
inline constexpr std::string_view kVerdictCaption = "РЕЗУЛЬТАТ :";
inline constexpr std::string_view kSurnameButton = "Ввести фамилию";
inline constexpr std::string_view kAnswerButton = "Для ввода нажмите Enter";
inline constexpr std::string_view kExitButton = "Выход";
inline constexpr std::string_view kResultsCaption = "Результаты";

// The longest texts the input line takes: a surname as long as a real one gets,
// and an answer as long as the reader of typed numbers reads.
inline constexpr int kSurnameLimit = 60;
int input_limit(const ExerciseScreen& state);

// The lines of the task panel: one a part, with its place and, for a rolled
// profile, the table values the student needs.
std::vector<std::string> task_lines(const Task& task);

// The results table's header ("Jz, см⁴") and the cell of a question (empty until right).
std::string result_header(const Question& q);
std::string result_cell(const ExerciseScreen& state, int question_number);

// "Проверка: Ju + Jv = 866.67 см⁴ = Jz + Jy", once both principal moments are right.
std::string check_line(const ExerciseScreen& state);

// "F =" and "см²" beside the input line while a question is asked.
std::string symbol_text(const ExerciseScreen& state);
std::string unit_text(const ExerciseScreen& state);

}  // namespace ellipsa
