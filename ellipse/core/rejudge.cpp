/*
 * Replays a recorded list of answers through a fresh run and finds the first place where the
 * record and the replay part. The run is taken to the test, given the surname and then fed one
 * answer at a time, and each verdict it reaches is compared with the recorded one. The loop ends
 * at the first disagreement, so the solved flag and the error count describe the run only as far
 * as it got.
 */
#include "rejudge.h"

#include "exercise_run.h"

namespace ellipsa {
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

Verdict from_record(RecordedVerdict verdict) {
    switch (verdict) {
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
    ExerciseRun run;
    run.go_to_test();
    run.enter_surname(surname);
    Rejudgement result;
    // Stores a position counted from 1, so index 0 is reported as 1. Each call is followed by a
    // break, which keeps a later answer from overwriting the first disagreement.
    const auto disagree = [&](std::size_t index, std::string why) {
        result.first_disagreeing = static_cast<int>(index) + 1;
        result.why = std::move(why);
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const RecordedAnswer& answer = answers[i];
        // Tested inside the loop, so with no answers at all a surname without a variant is not
        // reported.
        if (!run.task()) {
            disagree(i, "фамилия «" + std::string(surname) + "» не даёт варианта");
            break;
        }
        const int at = run.current_question();
        if (at == 0) {
            disagree(i, "ответ " + std::to_string(i + 1) + " записан после конца задачи");
            break;
        }
        // The run gets only the typed text and judges it against its own current question, so the
        // numbers must agree before submitting.
        if (answer.question != at) {
            disagree(i, "ответ " + std::to_string(i + 1) + " записан к вопросу " +
                            std::to_string(answer.question) + ", а повтор стоит на вопросе " +
                            std::to_string(at));
            break;
        }
        run.submit_answer(answer.typed);
        const Verdict replayed = run.last_answer()->verdict;
        if (replayed != from_record(answer.verdict)) {
            disagree(i, "ответ " + std::to_string(i + 1) + " на вопрос " + std::to_string(at) +
                            " («" + answer.typed + "»): записано «" +
                            std::string(verdict_word(from_record(answer.verdict))) +
                            "», повтор даёт «" + std::string(verdict_word(replayed)) + "»");
            break;
        }
    }
    // Reached after a break too. An answer whose verdict differs has already been submitted and
    // counts here; one stopped by the earlier checks has not.
    result.solved = run.screen().solved;
    result.errors = run.screen().error_count;
    return result;
}

}  // namespace ellipsa
