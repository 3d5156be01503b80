#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judging.h"
#include "questions.h"
#include "solution.h"
#include "variant_table.h"

namespace epyura {

inline constexpr std::string_view kStartPrompt =
    "Для выбора расчетной схемы введите БОЛЬШИМИ РУССКИМИ БУКВАМИ вашу фамилию в поле для ввода.";
inline constexpr std::string_view kVerdictRight = "Правильно";
inline constexpr std::string_view kVerdictWrong = "Неправильно. Введите ещё раз";
inline constexpr std::string_view kFifthErrorMessage = "В ЭТОТ РАЗ ТЕСТ ДЛЯ ВАС ОКОНЧЕН.";
// Its one button, in Russian letters (Qt's own would show a Latin "OK").
inline constexpr std::string_view kFifthErrorButton = "ОК";
inline constexpr std::string_view kClosingText = "Ваши данные успешно сохранены. Задача решена.";
inline constexpr std::string_view kSolvedText = "Задача решена.";
inline constexpr int kErrorsThatEndTheTest = 5;

// Which screen is shown; `ended` means the program must quit.
enum class Screen { rules, exercise, confirm, ended };

// Where the run stands on the exercise screen.
enum class Stage {
    surname,    // waiting for the surname
    questions,  // asking
    solved,     // every question answered right
    failed,     // the fifth error: the message box, then the end
};

// The values of the results table: what right answers (and what follows from
// them without a jump) have filled; nullopt is an empty cell.
struct SectionCells {
    std::optional<double> shear_start, shear_end, moment_start, moment_end;
    std::optional<double> zero_shear, moment_at_zero_shear;
};
struct Results {
    std::optional<double> reaction_a, reaction_b, fixed_moment;
    std::string equilibrium_check;  // "ΣY = 35 + 25 − 40 − 20 = 0" once both reactions are right
    std::vector<SectionCells> sections;
    std::optional<double> largest_moment;
    std::string ibeam;  // the number, once right
};

// Whether the run's record is stored; the closing text tells it truly. Off: there
// is no journal. Saved: in the journal or on the lab's server; kept: on this
// computer, sent on when the server answers; failed: not saved yet, tried again.
enum class SavingState { off, saving, saved, kept, failed };
struct Saving {
    SavingState state = SavingState::off;
    std::string reason;       // failed: why, as the student reads it
    std::string notice = {};  // a further line, such as a damaged journal moved aside
};
// "Ваши данные успешно сохранены. Задача решена." only once the record is saved;
// otherwise "Задача решена." and, on the next line, what became of the results.
std::string closing_text(const Saving& saving);

// One judged submission, for the results journal.
struct Submission {
    int question = 0;  // 1-based number in the run's sequence
    std::string subject;
    std::string typed;
    Judgement judgement;
};

// One run of the exercise, from the rules screen to the end of the program.
class ExerciseRun {
  public:
    // Screen movement: rules -> exercise (once), exercise <-> confirm, and the ends.
    void go_to_test();
    void leave_from_rules();
    void ask_exit();
    void confirm_exit();
    void cancel_exit();
    Screen screen() const { return screen_; }

    // "Ввести фамилию": chooses the variant, or refuses the text with a message.
    bool enter_surname(std::string_view typed);

    // Enter with the text of the input field, while a question is asked.
    // Returns nullopt when there is no question to judge.
    std::optional<Judgement> submit_answer(std::string_view typed);

    // The student closed the message box of the fifth error: the program ends.
    void close_failure_message();

    Stage stage() const { return stage_; }
    const std::string& surname() const { return surname_; }
    const std::optional<Variant>& variant() const { return variant_; }
    const Solution& solution() const { return solution_; }
    const std::vector<Question>& questions() const { return questions_; }
    // The question asked now (0-based), questions().size() once solved.
    std::size_t current() const { return current_; }
    const Question* current_question() const;
    int error_count() const { return errors_; }
    const Results& results() const { return results_; }

    // The message line: the prompt, the question, or the closing text.
    std::string message() const;
    // The verdict box and the sentence under it (a slip's name or a hint).
    const std::string& verdict() const { return verdict_; }
    const std::string& remark() const { return remark_; }

    const std::optional<Submission>& last_submission() const { return last_submission_; }
    void set_saving(Saving saving) { saving_ = std::move(saving); }
    const Saving& saving() const { return saving_; }
    // For the journal's end: "solved", "failed" or "left" and a short detail.
    std::string_view outcome_word() const;
    std::string outcome_detail() const;

  private:
    void fill(const Question& question);
    void fill_continuous_values();

    Screen screen_ = Screen::rules;
    Stage stage_ = Stage::surname;
    std::string surname_;
    std::string surname_message_;
    std::optional<Variant> variant_;
    Solution solution_;
    std::vector<Question> questions_;
    std::size_t current_ = 0;
    int errors_ = 0;
    Results results_;
    std::string verdict_;
    std::string remark_;
    std::optional<Submission> last_submission_;
    Saving saving_;
};

// "ΣY = 35 + 25 − 40 − 20 = 0": the reactions and the loads' resultants.
std::string equilibrium_text(const Beam& beam, const Reactions& reactions);

}  // namespace epyura
