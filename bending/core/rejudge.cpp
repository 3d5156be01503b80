/*
 * Replays recorded answers through a fresh ExerciseRun and reports the first one that does not
 * fit. The surname sets up the run, then each answer is checked for stage and question number
 * before it is submitted, and its new verdict is compared with the recorded one. Replay stops at
 * the first mismatch, since later answers could no longer be lined up with the questions.
 */
#include "rejudge.h"

#include "exercise_run.h"

namespace epyura {
namespace {

RecordedVerdict recorded(Verdict verdict) {
    switch (verdict) {
        case Verdict::right:
            return RecordedVerdict::right;
        case Verdict::wrong:
            return RecordedVerdict::wrong;
        case Verdict::hint:
            break;
    }
    return RecordedVerdict::hint;
}

std::string_view verdict_word(RecordedVerdict verdict) {
    switch (verdict) {
        case RecordedVerdict::right:
            return "верно";
        case RecordedVerdict::wrong:
            return "неверно";
        case RecordedVerdict::hint:
            break;
    }
    return "подсказка";
}

}  // namespace

Rejudgement rejudge(std::string_view surname, std::span<const RecordedAnswer> answers) {
    Rejudgement result;
    ExerciseRun run;
    run.go_to_test();
    if (!run.enter_surname(surname)) {
        // With no answers there is nothing to contradict, so first_disagreeing stays 0 even for a
        // surname that is refused.
        if (!answers.empty()) {
            result.first_disagreeing = 1;
            result.why = "фамилия «" + std::string(surname) + "» не даёт варианта";
        }
        return result;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const RecordedAnswer& answer = answers[i];
        // Taken before submit_answer, which can move the run on; the run counts from 0, the
        // journal from 1.
        const int at = static_cast<int>(run.current()) + 1;
        auto disagree = [&](std::string why) {
            result.first_disagreeing = static_cast<int>(i) + 1;
            result.why = std::move(why);
        };
        if (run.stage() != Stage::questions) {
            disagree("ответ записан после конца теста");
            break;
        }
        if (answer.question != at) {
            disagree("ответ записан к вопросу " + std::to_string(answer.question) +
                     ", а повтор стоит на вопросе " + std::to_string(at));
            break;
        }
        const Judgement judgement = *run.submit_answer(answer.typed);
        if (recorded(judgement.verdict) != answer.verdict) {
            disagree("вопрос " + std::to_string(at) + ": «" + answer.typed + "» записан как «" +
                     std::string(verdict_word(answer.verdict)) + "», а повтор даёт «" +
                     std::string(verdict_word(recorded(judgement.verdict))) + "»");
            break;
        }
    }
    // After a mismatch these describe the replay up to where it stopped, including the answer
    // whose verdict differed. A journal that simply ends early gives solved = false without any
    // disagreement.
    result.solved = run.stage() == Stage::solved;
    result.errors = run.error_count();
    return result;
}

}  // namespace epyura
