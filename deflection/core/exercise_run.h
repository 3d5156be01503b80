#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judging.h"
#include "questions.h"
#include "variants.h"

namespace progib {

inline constexpr std::string_view kStartPrompt =
    "Для выбора варианта введите БОЛЬШИМИ РУССКИМИ БУКВАМИ вашу фамилию в поле для ввода.";
inline constexpr std::string_view kFifthErrorMessage = "В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН.";
// Its one button, in Russian letters (Qt's own would show a Latin "OK").
inline constexpr std::string_view kFifthErrorButton = "ОК";
inline constexpr std::string_view kSolvedText = "Задача решена.";
inline constexpr std::string_view kSavedClosingText =
    "Ваши данные успешно сохранены. Задача решена.";
inline constexpr int kErrorsThatEndTheTest = 5;

// Which screen is shown; `ended` means the program must quit.
enum class Screen { rules, exercise, confirm, ended };

// One filled row of the results table.
struct ResultRow {
    int question = 0;
    std::string caption;  // "v(1.2), мм"
    std::string value;    // the value the student's answer read as
};

// A point of the deflected axis that the student computed, marked on the drawing.
struct MarkedPoint {
    double z = 0;       // м
    double v = 0;       // м
    std::string label;  // "−9.06"
    bool greatest = false;
};

// What the drawing shows so far: the M diagram once the reactions are right,
// the deflected axis once the initial parameters are (for a cantilever: once
// the reactions are), and the points as they are answered.
struct DrawingState {
    bool moment_diagram = false;
    bool deflected_axis = false;
    std::vector<MarkedPoint> points;
};

// Whether the run's end is stored; the closing text tells it truly. Off: there is
// no journal. Saving: on its way. Saved: in the journal or on the lab's server.
// Kept: on this computer, sent on when the server answers. Failed: not stored
// yet, tried again; `reason` says why.
enum class SavingState { off, saving, saved, kept, failed };
struct Saving {
    SavingState state = SavingState::off;
    std::string reason;
    std::string notice = {};  // a further line, such as a damaged journal moved aside
};
// kSavedClosingText only once the run's end is saved; otherwise kSolvedText and,
// on the next line, what became of the results; the notice on a line of its own.
std::string closing_text(const Saving& saving);

// A judged answer, as the journal records it.
struct JudgedStep {
    int question = 0;
    std::string subject;  // what is asked
    std::string typed;
    Verdict verdict = Verdict::hint;
    std::string value;  // the value read, as text; for a hint the hint shown
};

enum class RunEndKind { solved, failed, left };

// Everything the exercise screen shows, as plain data.
struct ExerciseScreen {
    std::string message = std::string(kStartPrompt);  // the question or the prompt
    std::string verdict;                              // the last answer's verdict
    std::string input;                                // what the input field holds after an event
    std::string surname;
    bool choosing_surname = true;  // "Ввести фамилию" instead of the answer line
    bool choice_visible = false;  // "выполнено" / "не выполнено" instead of the input
    bool answer_visible = false;  // the input line with its unit
    std::string question_number;  // "3 из 12"
    std::string unit;             // beside the input
    int error_count = 0;
    std::vector<ResultRow> results;
    DrawingState drawing;
    bool test_failed = false;  // show kFifthErrorMessage, then end
    bool solved = false;
};

// One run, from the rules screen to the end of the program.
class ExerciseRun {
  public:
    void go_to_test();        // rules: "ПЕРЕЙТИ К ТЕСТУ"
    void leave_from_rules();  // rules: "ВЫХОД"
    void ask_exit();          // exercise: "Выход"
    void confirm_exit();      // confirm: "Да"
    void cancel_exit();       // confirm: "Нет"
    Screen current_screen() const { return screen_; }

    // "Ввести фамилию": a refused surname keeps the text and says why. True when
    // this call chose the task.
    bool enter_surname(std::string_view text);
    // Enter in the input line; ignored before a task and after the end. True when
    // an answer was judged (last_step() is it).
    bool submit_answer(std::string_view text);
    // "выполнено" (true) or "не выполнено" (false) for the stiffness check; true
    // when it was judged.
    bool choose_check(bool met);
    // The message box of the fifth error was closed.
    void close_failure_message();

    const ExerciseScreen& screen() const { return state_; }
    const std::optional<Task>& task() const { return task_; }
    const std::vector<PosedQuestion>& questions() const { return questions_; }
    const SolvedBeam* solved_beam() const { return solved_ ? &*solved_ : nullptr; }
    // 1-based; questions().size() + 1 once solved.
    int current_question() const { return current_ + 1; }

    const std::optional<JudgedStep>& last_step() const { return last_step_; }
    // How many answers were judged: an action that judged nothing leaves it.
    int judged_count() const { return judged_count_; }
    RunEndKind outcome() const;
    std::string outcome_detail() const;
    void set_saving(const Saving& saving);

  private:
    void judge_current(std::string_view typed);
    void show_question();
    void record_right(const PosedQuestion& question, double value);

    Screen screen_ = Screen::rules;
    ExerciseScreen state_;
    std::optional<Task> task_;
    std::optional<SolvedBeam> solved_;
    std::vector<PosedQuestion> questions_;
    std::size_t current_ = 0;
    std::optional<JudgedStep> last_step_;
    int judged_count_ = 0;
    Saving saving_;
};

}  // namespace progib
