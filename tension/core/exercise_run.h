#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bar_scheme.h"
#include "run_record.h"

namespace tensiq {

inline constexpr std::string_view kStartPrompt =
    "Для выбора расчетной схемы введите БОЛЬШИМИ РУССКИМИ БУКВАМИ вашу фамилию в поле для ввода.";
inline constexpr std::string_view kVerdictRight = "Правильно";
inline constexpr std::string_view kVerdictWrong = "Неправильно. Введите ещё раз";
// An elongation formula right only at the scheme's numbers; not counted as an error.
inline constexpr std::string_view kVerdictNumbersOnly = "Запишите удлинение в символах схемы";
inline constexpr std::string_view kFifthErrorMessage = "В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН.";
inline constexpr std::string_view kClosingText = "Ваши данные успешно сохранены. Задача решена.";
inline constexpr int kQuestionCount = 27;
inline constexpr int kErrorsThatEndTheTest = 5;

// Which of the program's three screens is shown; `ended` means the program must quit.
enum class Screen { rules, exercise, confirm, ended };

// One line of the force diagram: the forces at the near and far end of a segment,
// as the value cells show them read back (single precision).
struct DiagramSegment {
    float near_force = 0;
    float far_force = 0;
    friend bool operator==(const DiagramSegment&, const DiagramSegment&) = default;
};

// The cells of the results area; an empty text is a cell not yet filled.
// Index 0..2 is segment 1..3.
struct ResultsTable {
    std::array<std::string, 3> equation;       // row "N"
    std::array<std::string, 3> near_formula;   // row "Nлевый"
    std::array<std::string, 3> far_formula;    // row "Nправый"
    std::array<std::string, 3> near_value;     // left-aligned value cell
    std::array<std::string, 3> far_value;      // right-aligned value cell
    std::array<std::string, 3> largest_force;  // "N1MAX =", "N2MAX =", "N3MAX ="
    std::array<std::string, 3> area_formula;   // " F1=", " F2=", " F3="
    std::string free_end_elongation;  // "Удлинение свободного конца, см"
    std::array<std::optional<DiagramSegment>, 3> diagram;  // segments drawn so far
};

// Everything the exercise screen shows, as plain data. The screen layer renders
// it after every event and never decides anything itself.
struct ExerciseScreen {
    std::string message = std::string(kStartPrompt);  // the message line
    // What the input field must hold after enter_surname or submit_answer; between
    // those the field keeps whatever the student types (also across "Выход", "Нет").
    std::string input;
    std::string surname;                 // the grey surname box, empty until a scheme is chosen
    bool surname_button_visible = true;  // "Ввести фамилию"
    bool answer_button_visible = false;  // "Для ввода нажмите Enter", the default button
    bool question_number_visible = false;  // "Вопрос № :" and its box
    std::string question_number = "1";
    std::string error_count = "0";
    std::string verdict;  // "РЕЗУЛЬТАТ :" box; no colour of its own

    // The data panel: absolute values (empty before the choice), the red mark of
    // zero loads, and the signed values the checks read back.
    std::array<std::string, BarScheme::kQuantityCount> value_captions{};
    std::array<bool, BarScheme::kQuantityCount> value_in_red{};
    std::array<std::string, BarScheme::kQuantityCount> signed_captions{};

    ResultsTable results;

    // Set by the fifth wrong answer to one question: show kFifthErrorMessage in a
    // message box with an OK button, then end the program.
    bool test_failed = false;
};

// One run of the exercise, from the rules screen to the end of the program.
class ExerciseRun {
  public:
    ExerciseRun() = default;

    // Screen movement: rules -> exercise (once), exercise <-> confirm, and the ends.
    void go_to_test();        // rules: "ПЕРЕЙТИ К ТЕСТУ"
    void leave_from_rules();  // rules: "ВЫХОД"
    void ask_exit();          // exercise: "Выход"
    void confirm_exit();      // confirm: "Да"
    void cancel_exit();       // confirm: "Нет"
    Screen current_screen() const { return screen_; }

    // "Ввести фамилию" with the text of the input field. Ignored once a scheme is chosen.
    void enter_surname(std::string_view input_text);

    // "Для ввода нажмите Enter" with the text of the input field. Ignored before
    // the scheme is chosen and after the test has failed.
    void submit_answer(std::string_view input_text);

    // The student closed the message box of the fifth error: the program ends.
    void close_failure_message();

    const ExerciseScreen& exercise_screen() const { return state_; }
    const std::optional<BarScheme>& scheme() const { return scheme_; }
    // The question that the next submission is judged as (1..27).
    int question_to_judge() const;

    // The results journal's side of the run (run_record.h): the last judged
    // submission, how the run stands, and whether its record is saved, which
    // the closing text must tell truly.
    const std::optional<Submission>& last_submission() const { return last_submission_; }
    RunOutcome outcome() const;
    void set_saving(Saving saving);

  private:
    Screen screen_ = Screen::rules;
    ExerciseScreen state_;
    std::optional<BarScheme> scheme_;
    int question_number_ = 1;
    int error_count_ = 0;
    int run_error_count_ = 0;
    std::string kept_formula_ = "Text47";  // the elongation formula put back after a wrong answer
    std::optional<Submission> last_submission_;
    Saving saving_;
    bool solved_ = false;
    bool closing_shown_ = false;  // the message is the closing text
};

}  // namespace tensiq
