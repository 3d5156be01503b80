/*
 * Replays recorded answers through a fresh ExerciseRun and reports the first one the replay does
 * not reproduce. The surname fixes the task, so it is entered before any answer. Each answer is
 * checked for its place in the sequence before it is submitted and for its verdict afterwards, and
 * the loop stops at the first mismatch.
 */
#include "rejudge.h"

#include "exercise_run.h"

namespace progib {
namespace {

std::string_view verdict_word(Verdict verdict) {
    switch (verdict) {
        case Verdict::right:
            return "верно";
        case Verdict::wrong:
            return "неверно";
        case Verdict::hint:
            break;
    }
    return "подсказка";
}

Verdict as_verdict(RecordedVerdict recorded) {
    switch (recorded) {
        case RecordedVerdict::right:
            return Verdict::right;
        case RecordedVerdict::wrong:
            return Verdict::wrong;
        case RecordedVerdict::hint:
            break;
    }
    return Verdict::hint;
}

}  // namespace

Rejudgement rejudge(std::string_view surname, std::span<const RecordedAnswer> answers) {
    Rejudgement result;
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    auto disagree = [&](std::size_t index, std::string why) {
        // Stored 1-based, so index 0 is reported as 1.
        result.first_disagreeing = static_cast<int>(index) + 1;
        result.why = std::move(why);
    };
    // Without a task there is nothing to replay, so an empty record agrees and any answer
    // disagrees.
    if (!run.task()) {
        if (!answers.empty()) disagree(0, "фамилия не даёт варианта, а ответы записаны");
        return result;
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const RecordedAnswer& answer = answers[i];
        if (run.screen().test_failed || run.screen().solved) {
            disagree(i, "ответ записан после конца теста");
            break;
        }
        const int at = run.current_question();
        if (answer.question != at) {
            disagree(i, "ответ записан к вопросу " + std::to_string(answer.question) +
                            ", а повтор стоит на вопросе " + std::to_string(at));
            break;
        }
        if (run.questions()[static_cast<std::size_t>(at - 1)].is_choice()) {
            // Only the two exact texts can be replayed as a choice; others are reported without
            // being submitted.
            if (answer.typed == kCheckMet || answer.typed == kCheckNotMet) {
                run.choose_check(answer.typed == kCheckMet);
            } else {
                disagree(i, "на проверку жёсткости записан ответ «" + answer.typed + "»");
                break;
            }
        } else {
            run.submit_answer(answer.typed);
        }
        // With no step to read, the replay counts as a hint.
        const Verdict replayed = run.last_step() ? run.last_step()->verdict : Verdict::hint;
        if (replayed != as_verdict(answer.verdict)) {
            disagree(i, "вопрос " + std::to_string(at) + ": записано «" +
                            std::string(verdict_word(as_verdict(answer.verdict))) +
                            "», повтор даёт «" + std::string(verdict_word(replayed)) + "»");
            break;
        }
    }
    // Taken from the replay; after a verdict mismatch they already include that answer.
    result.solved = run.screen().solved;
    result.errors = run.screen().error_count;
    return result;
}

}  // namespace progib
