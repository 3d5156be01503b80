/*
 * Drives one run of the test as a small state machine, from the rules through the exercise and its
 * exit confirmation to the end. A surname chooses the task, which is solved and turned into
 * questions; each answer is then judged, recorded and reflected in the plain screen data that the
 * host shows. A right answer moves to the next question, a wrong one stays and counts towards the
 * limit, and a hint does neither. Calls that do not fit the current state are ignored, so the host
 * may forward events without checking first.
 */
#include "exercise_run.h"

#include "number_text.h"

namespace progib {

namespace {

std::string state_text(const Saving& saving) {
    switch (saving.state) {
        case SavingState::saved:
            return std::string(kSavedClosingText);
        case SavingState::kept:
            return std::string(kSolvedText) +
                   "\nРезультаты сохранены на этом компьютере и будут отправлены на сервер, "
                   "когда он ответит.";
        case SavingState::saving:
            return std::string(kSolvedText) + "\nРезультаты сохраняются…";
        case SavingState::failed:
            // The reason is followed by a full stop here, so it should come without one of its
            // own.
            return std::string(kSolvedText) +
                   "\nРезультаты сохранить не удалось: " + saving.reason +
                   ". Попытка будет повторена.";
        case SavingState::off:
            break;
    }
    return std::string(kSolvedText);  // no journal: nothing to tell
}

}  // namespace

std::string closing_text(const Saving& saving) {
    std::string text = state_text(saving);
    // Without a journal the notice is dropped too, since it concerns the journal.
    if (!saving.notice.empty() && saving.state != SavingState::off) text += "\n" + saving.notice;
    return text;
}

void ExerciseRun::go_to_test() {
    if (screen_ == Screen::rules) screen_ = Screen::exercise;
}

void ExerciseRun::leave_from_rules() {
    if (screen_ == Screen::rules) screen_ = Screen::ended;
}

void ExerciseRun::ask_exit() {
    // While the confirmation is open the screen is not `exercise`, so answers are refused;
    // cancelling returns to the same question because nothing else is touched.
    if (screen_ == Screen::exercise) screen_ = Screen::confirm;
}

void ExerciseRun::confirm_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::ended;
}

void ExerciseRun::cancel_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::exercise;
}

bool ExerciseRun::enter_surname(std::string_view text) {
    // A task is chosen once per run: after success task_ stays set and later surnames are ignored.
    if (screen_ != Screen::exercise || task_) return false;
    const SurnameChoice choice = choose_task(text);
    if (!choice.task) {
        // A refusal counts as no error; the text goes back into the input so that it can be
        // corrected.
        state_.verdict = std::string(kSurnameRefusal);
        state_.input = std::string(text);
        return false;
    }
    task_ = choice.task;
    // The beam is solved and the questions are posed before show_question, which reads the first
    // of them.
    solved_.emplace(task_->beam);
    questions_ = pose_questions(*task_);
    state_.surname = std::string(text);
    state_.choosing_surname = false;
    state_.verdict.clear();
    state_.input.clear();
    show_question();
    return true;
}

void ExerciseRun::show_question() {
    // Past the last question the closing text replaces the question and both ways of answering are
    // hidden. If no saving state has been reported yet, the text is the plain one.
    if (current_ >= questions_.size()) {
        state_.message = closing_text(saving_);
        state_.answer_visible = false;
        state_.choice_visible = false;
        state_.question_number.clear();
        state_.unit.clear();
        return;
    }
    const PosedQuestion& q = questions_[current_];
    state_.message = q.text;
    state_.question_number = std::to_string(q.number) + " из " + std::to_string(questions_.size());
    state_.unit = q.unit;
    state_.choice_visible = q.is_choice();
    state_.answer_visible = !q.is_choice();
}

bool ExerciseRun::submit_answer(std::string_view text) {
    // The end flags are tested before questions_ is indexed: once solved, current_ equals the
    // number of questions and would be out of range.
    if (screen_ != Screen::exercise || !task_ || state_.test_failed || state_.solved) return false;
    if (questions_[current_].is_choice()) return false;
    judge_current(text);
    return true;
}

bool ExerciseRun::choose_check(bool met) {
    if (screen_ != Screen::exercise || !task_ || state_.test_failed || state_.solved) return false;
    if (!questions_[current_].is_choice()) return false;
    judge_current(met ? kCheckMet : kCheckNotMet);
    return true;
}

void ExerciseRun::judge_current(std::string_view typed) {
    const PosedQuestion& q = questions_[current_];
    const Judgement judgement = judge(q, typed);
    // The journal's value: the number read, the choice, or for a hint what the student was shown.
    std::string value = number_text(judgement.value);
    if (q.is_choice()) value = std::string(typed);
    if (judgement.verdict == Verdict::hint) value = judgement.message;
    // Hints are kept as steps and counted as well, so judged_count_ can grow while error_count
    // does not.
    last_step_ = JudgedStep{q.number, q.subject, std::string(typed), judgement.verdict, value};
    ++judged_count_;
    state_.verdict = judgement.message;
    switch (judgement.verdict) {
        case Verdict::hint:
            state_.input = std::string(typed);
            return;
        case Verdict::wrong:
            ++state_.error_count;
            state_.input = std::string(typed);
            // The fifth error replaces the usual verdict and blocks further answers. The screen
            // stays open until close_failure_message ends the run.
            if (state_.error_count >= kErrorsThatEndTheTest) {
                state_.test_failed = true;
                state_.verdict = std::string(kFifthErrorMessage);
            }
            return;
        case Verdict::right:
            break;
    }
    // Recorded before current_ advances, and `solved` is set before the closing text is shown. The
    // question list itself does not change, so q stays valid throughout.
    record_right(q, judgement.value);
    state_.input.clear();
    ++current_;
    if (current_ == questions_.size()) state_.solved = true;
    show_question();
}

void ExerciseRun::record_right(const PosedQuestion& q, double value) {
    state_.results.push_back(
        {q.number, q.caption,
         q.is_choice() ? (value == 1 ? std::string(kCheckMet) : std::string(kCheckNotMet))
                       : number_text(value, 4)});
    DrawingState& drawing = state_.drawing;
    const bool clamp = task_->beam.kind == BeamKind::cantilever;
    switch (q.asks) {
        case Asks::support_b:
        case Asks::clamp_couple:
            drawing.moment_diagram = true;
            // At a clamp both initial parameters are zero, so no later answer is needed before the
            // axis can be drawn.
            if (clamp) drawing.deflected_axis = true;
            break;
        case Asks::initial_rotation:
            drawing.deflected_axis = true;
            break;
        case Asks::deflection:
            // Answers are in mm and the drawing works in metres: -9.06 is stored as -0.00906. The
            // point shows the student's own value, so it may lie off the curve by the accepted
            // tolerance.
            drawing.points.push_back({q.z, value / 1000, number_text(value, 3), false});
            break;
        case Asks::greatest_place: {
            // The place comes from the question and the deflection from the solved beam, not from
            // the typed value, so this point lies on the curve.
            const double v = solved_->deflection(q.z);
            drawing.points.push_back({q.z, v, number_text(v * 1000, 3), true});
            break;
        }
        default:
            break;
    }
}

void ExerciseRun::close_failure_message() {
    if (state_.test_failed) screen_ = Screen::ended;
}

RunEndKind ExerciseRun::outcome() const {
    if (state_.solved) return RunEndKind::solved;
    if (state_.test_failed) return RunEndKind::failed;
    // Also the answer while the run is still going on, so it is final only once the program ends.
    return RunEndKind::left;
}

std::string ExerciseRun::outcome_detail() const {
    switch (outcome()) {
        case RunEndKind::solved:
            return "решены все " + std::to_string(questions_.size()) + " вопросов, ошибок " +
                   std::to_string(state_.error_count);
        case RunEndKind::failed:
            // A wrong answer does not advance current_, so this is the question on which the last
            // error was made.
            return "окончен пятой ошибкой на вопросе " + std::to_string(current_question());
        case RunEndKind::left:
            break;
    }
    if (!task_) return "оставлен до выбора варианта";
    return "оставлен на вопросе " + std::to_string(current_question()) + ", ошибок " +
           std::to_string(state_.error_count);
}

void ExerciseRun::set_saving(const Saving& saving) {
    saving_ = saving;
    // May be called repeatedly as saving progresses. Before the end the state is only remembered,
    // so the current question is not overwritten.
    if (state_.solved) state_.message = closing_text(saving_);
}

}  // namespace progib
