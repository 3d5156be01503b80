/*
 * Runs one attempt at the exercise as two linked state machines: the screen shown and the stage of
 * the questioning. An accepted surname fixes the variant, its solution and the question list; each
 * submitted answer is then judged against that solution and may raise the error count, fill the
 * results table or move to the next question. A right answer also writes the table values that
 * follow from it without a question of their own. The message line and the outcome texts are
 * computed from the stage, the question index and the error count when asked for.
 */
#include "exercise_run.h"

#include <cmath>

namespace epyura {
namespace {

// `value` supplies just the sign, so `shown` must be the magnitude. A leading minus is set tight
// against its number, later signs get spaces: −5 then 3 gives "−5 + 3". Zero counts as positive.
void append_term(std::string& text, double value, const std::string& shown) {
    if (text.empty()) {
        text = value < 0 ? "−" + shown : shown;
        return;
    }
    text += (value < 0 ? " − " : " + ") + shown;
}

}  // namespace

// Couples are left out because a pure moment adds nothing to the vertical forces.
std::string equilibrium_text(const Beam& beam, const Reactions& r) {
    std::string terms;
    double sum = r.a;
    append_term(terms, r.a, value_text(std::abs(r.a)));
    if (beam.supports != Supports::cantilever) {
        append_term(terms, r.b, value_text(std::abs(r.b)));
        sum += r.b;
    }
    for (const DistributedLoad& q : beam.distributed) {
        // The load is shown as intensity times length, while the sum takes the signed product: −10
        // кН/м over 4 m is written after a minus as 10·4 and adds −40.
        append_term(terms, q.intensity,
                    value_text(std::abs(q.intensity)) + "·" + value_text(q.to - q.from));
        sum += q.intensity * (q.to - q.from);
    }
    for (const PointForce& f : beam.forces) {
        append_term(terms, f.value, value_text(std::abs(f.value)));
        sum += f.value;
    }
    return "ΣY = " + terms + " = " + value_text(sum);
}

namespace {

std::string state_text(const Saving& saving) {
    switch (saving.state) {
        case SavingState::saved:
            return std::string(kClosingText);
        case SavingState::kept:
            return std::string(kSolvedText) +
                   "\nРезультаты сохранены на этом компьютере и будут отправлены на сервер, "
                   "когда он ответит.";
        case SavingState::saving:
            return std::string(kSolvedText) + "\nРезультаты сохраняются…";
        case SavingState::failed:
            return std::string(kSolvedText) +
                   "\nРезультаты сохранить не удалось: " + saving.reason +
                   ". Попытка будет повторена.";
        // Without a journal the text says nothing about the results; closing_text drops the notice
        // in this state too.
        case SavingState::off:
            break;
    }
    return std::string(kSolvedText);
}

}  // namespace

std::string closing_text(const Saving& saving) {
    std::string text = state_text(saving);
    if (!saving.notice.empty() && saving.state != SavingState::off) text += "\n" + saving.notice;
    return text;
}

// Like the other screen moves, this does nothing when called from a screen it does not start from.
// No move leads out of `ended`.
void ExerciseRun::go_to_test() {
    if (screen_ == Screen::rules) screen_ = Screen::exercise;
}
void ExerciseRun::leave_from_rules() {
    if (screen_ == Screen::rules) screen_ = Screen::ended;
}
void ExerciseRun::ask_exit() {
    if (screen_ == Screen::exercise) screen_ = Screen::confirm;
}
void ExerciseRun::confirm_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::ended;
}
void ExerciseRun::cancel_exit() {
    if (screen_ == Screen::confirm) screen_ = Screen::exercise;
}

// Works once per run: after a success the stage is no longer `surname`, so the variant cannot
// change under a running test. A refusal keeps the stage and the student may type again.
bool ExerciseRun::enter_surname(std::string_view typed) {
    if (stage_ != Stage::surname) return false;
    std::optional<Variant> variant = variant_for_surname(typed);
    if (!variant) {
        surname_message_ = std::string(kSurnameRefusal);
        return false;
    }
    surname_ = std::string(typed);
    variant_ = std::move(variant);
    // The order matters: the solution is computed from the stored variant, and the questions from
    // both.
    solution_ = solve(variant_->beam);
    questions_ = question_sequence(*variant_, solution_);
    // One empty cell set per solved section, so that fill and fill_continuous_values can index
    // both lists with the same number.
    results_.sections.assign(solution_.sections.size(), SectionCells{});
    stage_ = Stage::questions;
    current_ = 0;
    return true;
}

const Question* ExerciseRun::current_question() const {
    if (stage_ != Stage::questions || current_ >= questions_.size()) return nullptr;
    return &questions_[current_];
}

std::optional<Judgement> ExerciseRun::submit_answer(std::string_view typed) {
    const Question* question = current_question();
    if (!question) return std::nullopt;
    Judgement judgement = judge(*question, typed, *variant_, solution_);
    // Recorded before the switch, while `current_` still points at the question that was answered;
    // index 0 is stored as question 1.
    last_submission_ = Submission{static_cast<int>(current_) + 1, question->subject,
                                  std::string(typed), judgement};
    remark_ = judgement.message;
    switch (judgement.verdict) {
        // A hint costs no error and the same question stays.
        case Verdict::hint:
            verdict_.clear();
            break;
        case Verdict::wrong:
            verdict_ = std::string(kVerdictWrong);
            // Errors add up over the whole run and are not reset by a right answer. `current_`
            // stays on the question that ended the test, which message and outcome_detail rely on.
            if (++errors_ >= kErrorsThatEndTheTest) stage_ = Stage::failed;
            break;
        case Verdict::right:
            verdict_ = std::string(kVerdictRight);
            // The table is filled before the index moves on; the last right answer takes the index
            // to the list's size and ends the questioning.
            fill(*question);
            if (++current_ == questions_.size()) stage_ = Stage::solved;
            break;
    }
    return judgement;
}

void ExerciseRun::close_failure_message() {
    if (stage_ == Stage::failed) screen_ = Screen::ended;
}

// Writes the expected value, not the number typed, so the table agrees with the solution.
// Questions about a section's values must carry a section index from 0 up to the table's size, as
// `cells` is null for a negative one.
void ExerciseRun::fill(const Question& q) {
    const double v = q.expected;
    SectionCells* cells =
        q.section >= 0 ? &results_.sections[static_cast<std::size_t>(q.section)] : nullptr;
    switch (q.asks) {
        case Asks::reaction_a:
            results_.reaction_a = v;
            break;
        case Asks::reaction_b:
            results_.reaction_b = v;
            break;
        case Asks::fixed_moment:
            results_.fixed_moment = v;
            break;
        case Asks::shear_start:
            cells->shear_start = v;
            break;
        case Asks::shear_end:
            cells->shear_end = v;
            break;
        case Asks::moment_start:
            cells->moment_start = v;
            break;
        case Asks::moment_end:
            cells->moment_end = v;
            break;
        case Asks::zero_shear:
            cells->zero_shear = v;
            break;
        case Asks::moment_at_zero_shear:
            cells->moment_at_zero_shear = v;
            break;
        case Asks::largest_moment:
            results_.largest_moment = v;
            break;
        case Asks::ibeam:
            results_.ibeam = q.expected_text;
            break;
    }
    // A cantilever has no reaction B, so its fixed moment completes the pair instead. The text is
    // built once, when the second of the two becomes known.
    const bool reactions_known =
        results_.reaction_a && (results_.reaction_b || results_.fixed_moment);
    if (reactions_known && results_.equilibrium_check.empty()) {
        results_.equilibrium_check = equilibrium_text(variant_->beam, solution_.reactions);
    }
    fill_continuous_values();
}

// A value that no jump separates from one already known is written at once:
// Qy across a point without a force, Qy along an unloaded section, Mz across a
// point without a concentrated moment.
void ExerciseRun::fill_continuous_values() {
    // A question in the sequence, answered or not, keeps its cell from being filled here. The
    // loads are not examined, so the sequence must ask for each value that follows a jump.
    auto asked = [this](Asks asks, int section) {
        for (const Question& q : questions_) {
            if (q.asks == asks && q.section == section) return true;
        }
        return false;
    };
    // One pass from left to right is enough, since a cell depends on the section before it or on a
    // cell filled just above. With Qy known at the end of section 0 and no Qy questions later,
    // both ends of section 1 and then of section 2 fill in the same call.
    for (std::size_t i = 0; i < results_.sections.size(); ++i) {
        SectionCells& cells = results_.sections[i];
        const SectionSolution& sec = solution_.sections[i];
        const int section = static_cast<int>(i);
        const SectionCells* before = i > 0 ? &results_.sections[i - 1] : nullptr;
        if (!cells.shear_start && !asked(Asks::shear_start, section) && before &&
            before->shear_end) {
            cells.shear_start = sec.start.shear;
        }
        if (!cells.shear_end && !asked(Asks::shear_end, section) && cells.shear_start) {
            cells.shear_end = sec.end.shear;
        }
        if (!cells.moment_start && !asked(Asks::moment_start, section) && before &&
            before->moment_end) {
            cells.moment_start = sec.start.moment;
        }
    }
}

std::string ExerciseRun::message() const {
    switch (stage_) {
        case Stage::surname:
            return surname_message_.empty() ? std::string(kStartPrompt) : surname_message_;
        case Stage::questions:
        // After the fifth error the question remains on the message line.
        case Stage::failed:
            return current_ < questions_.size() ? questions_[current_].text : std::string();
        case Stage::solved:
            break;
    }
    return closing_text(saving_);
}

std::string_view ExerciseRun::outcome_word() const {
    switch (stage_) {
        case Stage::solved:
            return "solved";
        case Stage::failed:
            return "failed";
        default:
            return "left";
    }
}

std::string ExerciseRun::outcome_detail() const {
    const std::string count = std::to_string(questions_.size());
    switch (stage_) {
        case Stage::solved:
            return "решены все " + count + " вопросов";
        case Stage::failed:
            // The word for "fifth" is fixed in the text, so it must change together with
            // kErrorsThatEndTheTest.
            return "окончен пятой ошибкой на вопросе " + std::to_string(current_ + 1);
        case Stage::surname:
            return "оставлен до выбора варианта";
        case Stage::questions:
            break;
    }
    // With `current_` at 2, 12 questions and 1 error this reads "оставлен на вопросе 3 из 12,
    // ошибок 1".
    return "оставлен на вопросе " + std::to_string(current_ + 1) + " из " + count + ", ошибок " +
           std::to_string(errors_);
}

}  // namespace epyura
