/*
 * Holds the rules of one run as a small state machine without any drawing code. Events change the
 * current screen or the state shown on it, and an event that does not fit the current screen is
 * ignored. A run gets its task from enter_surname() first; submit_answer() then judges one answer
 * at a time and moves on only after a right one, until the last question or the error limit ends
 * the test.
 */
#include "exercise_run.h"

namespace ellipsa {
namespace {

// Takes the number of the question just answered. The limits are the last question of each group:
// 3 is yc, which completes the centroid, 7 is α0, and the last one completes both radii.
DrawingStage stage_after(int answered) {
    if (answered >= kQuestionCount) return DrawingStage::ellipse;
    if (answered >= 7) return DrawingStage::principal_axes;
    if (answered >= 3) return DrawingStage::central_axes;
    return DrawingStage::section;
}

}  // namespace

void ExerciseRun::go_to_test() {
    if (screen_ == Screen::rules) screen_ = Screen::exercise;
}

void ExerciseRun::leave_from_rules() {
    if (screen_ == Screen::rules) screen_ = Screen::ended;
}

void ExerciseRun::ask_exit() {
    // After the last allowed error the way out is close_failure_message(), so the exit question
    // can't be opened over it.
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

int ExerciseRun::current_question() const {
    // A solved run keeps question_number at 12 and a failed one keeps the number it failed on, so
    // the flags must be tested before the number is trusted.
    if (!task_ || state_.solved || state_.test_failed) return 0;
    return state_.question_number;
}

RunOutcome ExerciseRun::outcome() const {
    RunEndKind kind = RunEndKind::left;
    if (state_.solved) {
        kind = RunEndKind::solved;
    } else if (state_.test_failed) {
        kind = RunEndKind::failed;
    }
    return {kind, state_.question_number, state_.error_count};
}

void ExerciseRun::set_saving(Saving saving) {
    saving_ = std::move(saving);
    // The closing text depends on the saving state, so it is rebuilt if the run is already solved;
    // before that, the stored value waits for the last right answer.
    if (state_.solved) state_.message = closing_text(saving_);
}

void ExerciseRun::enter_surname(std::string_view text) {
    if (screen_ != Screen::exercise || task_) return;
    task_ = choose_task(text);
    if (!task_) {
        // A refused surname stays in the input line to be corrected, and task_ stays empty, so the
        // next entry is again taken as a surname.
        state_.hint = std::string(kSurnameRefusal);
        state_.input = std::string(text);
        return;
    }
    properties_ = section_properties(task_->section);
    state_.surname = std::string(text);
    state_.question_number = 1;
    state_.message = std::string(question(1).asks);
    state_.hint.clear();
    state_.input.clear();
}

bool ExerciseRun::submit_answer(std::string_view text) {
    const int number = current_question();
    if (screen_ != Screen::exercise || number == 0) return false;
    const Question& asked = question(number);
    const Judgement judged = judge(asked, text, task_->section, properties_);
    // The error count here is the one before this answer; the wrong branch below replaces it, so
    // the first wrong answer is recorded with 1.
    AnswerRecord record{number,       std::string(text),  judged.verdict,
                        judged.value, state_.error_count, judged.message};
    state_.hint = judged.message;
    switch (judged.verdict) {
        case Verdict::hint:
            // Not counted: the text stays for the student to mend.
            state_.verdict.clear();
            state_.input = std::string(text);
            break;
        case Verdict::wrong:
            record.errors = ++state_.error_count;
            state_.verdict = std::string(kVerdictWrong);
            state_.input = std::string(text);
            // The screen stays on exercise so that the failure message can be shown there;
            // current_question() now gives 0, which blocks further answers.
            state_.test_failed = state_.error_count >= kErrorsThatEndTheTest;
            break;
        case Verdict::right:
            state_.verdict = std::string(kVerdictRight);
            // The computed value is stored, not the typed one, so the results table shows no
            // rounding by the student.
            state_.results[static_cast<std::size_t>(number - 1)] =
                expected_value(asked.quantity, properties_);
            state_.stage = stage_after(number);
            state_.input.clear();
            ++state_.question_number;
            state_.solved = number == kQuestionCount;
            // solved must be set first: after question 11 there is no next one, and question(12)
            // would be clamped to 11 and ask it again.
            state_.message =
                state_.solved ? closing_text(saving_) : std::string(question(number + 1).asks);
            break;
    }
    last_answer_ = std::move(record);
    return true;
}

}  // namespace ellipsa
