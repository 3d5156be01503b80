#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "properties.h"
#include "questions.h"
#include "run_record.h"
#include "variant_table.h"

namespace ellipsa {

inline constexpr std::string_view kStartPrompt =
    "Для выбора варианта введите БОЛЬШИМИ РУССКИМИ БУКВАМИ вашу фамилию в поле для ввода.";
inline constexpr std::string_view kVerdictRight = "Правильно";
inline constexpr std::string_view kVerdictWrong = "Неправильно. Введите ещё раз";
inline constexpr std::string_view kFifthErrorMessage = "В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН.";
// Its one button, in Russian letters (Qt's own would show a Latin "OK").
inline constexpr std::string_view kFifthErrorButton = "ОК";
inline constexpr int kErrorsThatEndTheTest = 5;

enum class Screen { rules, exercise, confirm, ended };

// How far the drawing has grown: each stage adds to the ones before.
enum class DrawingStage {
    section,         // the parts, the marked corner and the initial axes
    central_axes,    // C and the central axes z, y, once zc and yc are right
    principal_axes,  // u and v, once α0 is right
    ellipse,         // the ellipse of inertia, once iu and iv are right
};

// Everything the exercise screen shows, as plain data.
struct ExerciseScreen {
    std::string message = std::string(kStartPrompt);  // the question, or the closing text
    std::string verdict;  // "Правильно", "Неправильно. Введите ещё раз" or empty
    std::string hint;         // the slip named, or how to type the number
    std::string input;        // what the input line must hold after an event
    std::string surname;      // empty until the task is chosen
    int question_number = 0;  // 0 before the task; 12 once solved
    int error_count = 0;
    // The right values so far, by question (index 0 is question 1).
    std::array<std::optional<double>, kQuestionCount> results{};
    DrawingStage stage = DrawingStage::section;
    bool solved = false;
    // The fifth error: show kFifthErrorMessage in a message box, then end.
    bool test_failed = false;
};

// One run of the exercise, from the rules screen to the end of the program.
class ExerciseRun {
  public:
    void go_to_test();        // rules: "ПЕРЕЙТИ К ТЕСТУ"
    void leave_from_rules();  // rules: "ВЫХОД"
    void ask_exit();          // exercise: "Выход"
    void confirm_exit();      // confirm: "Да"
    void cancel_exit();       // confirm: "Нет"
    void close_failure_message();
    Screen current_screen() const { return screen_; }

    // "Ввести фамилию". Ignored once a task is chosen.
    void enter_surname(std::string_view text);
    // Enter in the input line. Ignored before the task, after the end and once
    // solved; true when the answer was judged (and is last_answer()).
    bool submit_answer(std::string_view text);

    const ExerciseScreen& screen() const { return state_; }
    const std::optional<Task>& task() const { return task_; }
    const SectionProperties& properties() const { return properties_; }
    // The question the next answer is judged as (1..11), 0 when none is asked.
    int current_question() const;

    const std::optional<AnswerRecord>& last_answer() const { return last_answer_; }
    RunOutcome outcome() const;
    void set_saving(Saving saving);

  private:
    Screen screen_ = Screen::rules;
    ExerciseScreen state_;
    std::optional<Task> task_;
    SectionProperties properties_;
    std::optional<AnswerRecord> last_answer_;
    Saving saving_;
};

}  // namespace ellipsa
