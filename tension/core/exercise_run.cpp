#include "exercise_run.h"

#include <cmath>

#include "number_text.h"
#include "questions.h"

namespace tensiq {

void ExerciseRun::go_to_test() {
    if (screen_ == Screen::rules) screen_ = Screen::exercise;
}

void ExerciseRun::leave_from_rules() {
    if (screen_ == Screen::rules) screen_ = Screen::ended;
}

void ExerciseRun::ask_exit() {
    if (screen_ == Screen::exercise && !state_.test_failed) screen_ = Screen::confirm;
}

void ExerciseRun::confirm_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::ended;
}

void ExerciseRun::cancel_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::exercise;
}

void ExerciseRun::close_failure_message() {
    if (state_.test_failed) screen_ = Screen::ended;
}

RunOutcome ExerciseRun::outcome() const {
    RunEndKind kind = RunEndKind::left;
    if (solved_) {
        kind = RunEndKind::solved;
    } else if (state_.test_failed) {
        kind = RunEndKind::failed;
    }
    return RunOutcome{kind, question_number_, error_count_, run_error_count_};
}

void ExerciseRun::set_saving(Saving saving) {
    saving_ = std::move(saving);
    if (closing_shown_) state_.message = closing_text(saving_);
}

int ExerciseRun::question_to_judge() const {
    return question(question_number_).number;
}

void ExerciseRun::enter_surname(std::string_view input_text) {
    if (screen_ != Screen::exercise || scheme_) return;
    const SurnameChoice choice = choose_scheme(input_text);
    if (!choice.scheme) {
        state_.message = std::string(kSurnameRefusal);
        state_.input = std::string(input_text);
        return;
    }
    scheme_ = choice.scheme;
    state_.question_number_visible = true;
    state_.question_number = std::to_string(question_number_);
    state_.message = std::string(question(1).text);
    state_.input.clear();
    state_.surname = std::string(input_text);
    for (std::size_t j = 0; j < BarScheme::kQuantityCount; ++j) {
        const float value = scheme_->value(j);
        state_.value_in_red[j] = j < 6 && value == 0;  // lengths are never zero
        state_.value_captions[j] = single_text(std::fabs(value));
        state_.signed_captions[j] = single_text(value);
    }
    state_.surname_button_visible = false;
    state_.answer_button_visible = true;
}

void ExerciseRun::submit_answer(std::string_view input_text) {
    if (screen_ != Screen::exercise || !scheme_ || state_.test_failed) return;
    const Question& judged = question(question_number_);
    if (judged.keeps_typed_formula) kept_formula_ = std::string(input_text);

    const Verdict verdict = judge_answer(judged.number, input_text, *scheme_, state_.results);
    if (verdict == Verdict::numbers_only) {
        // Not an error: the same question again, with the formula left to mend.
        state_.verdict = std::string(kVerdictNumbersOnly);
        last_submission_ =
            Submission{judged.number, std::string(input_text), false, error_count_, true};
        state_.input = std::string(input_text);
        return;
    }
    if (verdict == Verdict::right) {
        state_.verdict = std::string(kVerdictRight);
        error_count_ = 0;
        // A right answer leaves nothing to put back; the design text of the hidden
        // box is gone once the questions before the kept formulas are answered.
        kept_formula_.clear();
        closing_shown_ = judged.number == kQuestionCount;
        solved_ = solved_ || closing_shown_;
        state_.message =
            closing_shown_ ? closing_text(saving_) : std::string(question(judged.number + 1).text);
        ++question_number_;
        last_submission_ = Submission{judged.number, std::string(input_text), true, 0};
    } else {
        state_.verdict = std::string(kVerdictWrong);
        ++error_count_;
        ++run_error_count_;
        last_submission_ = Submission{judged.number, std::string(input_text), false, error_count_};
        if (error_count_ >= kErrorsThatEndTheTest) {
            // The run stops here: nothing more of this submission happens.
            state_.error_count = std::to_string(error_count_);
            state_.input = std::string(input_text);
            state_.test_failed = true;
            return;
        }
    }
    state_.error_count = std::to_string(error_count_);
    state_.question_number = std::to_string(question_number_);
    state_.input.clear();
    // Past the last question the number runs on and every question is judged as
    // the first, whose field starts empty.
    if (question_number_ <= kQuestionCount && question(question_number_).keeps_typed_formula) {
        state_.input = kept_formula_;
    }
}

}  // namespace tensiq
