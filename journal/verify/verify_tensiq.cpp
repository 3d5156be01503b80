/*
 * Replays a tensiq run by driving an ExerciseRun: the surname gives the scheme, then the recorded
 * answers are submitted in order and each verdict is compared with the recorded one. The run keeps
 * the current question and the failed state, so a step must name the question the replay stands
 * on. A recorded end is compared last, by its outcome word.
 */
#include "verify_tensiq.h"

#include <charconv>

#include "exercise_run.h"
#include "run_record.h"

namespace journal {

namespace {

// The question of "Вопрос № 12"; 0 when the subject is not of that form.
int question_of(std::string_view subject) {
    constexpr std::string_view kPrefix = "Вопрос № ";
    if (subject.substr(0, kPrefix.size()) != kPrefix) return 0;
    int question = 0;
    const char* first = subject.data() + kPrefix.size();
    const char* last = subject.data() + subject.size();
    const auto [end, error] = std::from_chars(first, last, question);
    // The rest must be wholly a number: "Вопрос № 12" gives 12, "Вопрос № 12." gives 0.
    return error == std::errc() && end == last ? question : 0;
}

Verification failed_at(int step, std::string why) {
    return {VerificationStatus::not_confirmed, step, std::move(why)};
}

}  // namespace

Verification verify_tensiq(const RunDetails& details) {
    const RunStart& start = details.summary.start;
    tensiq::ExerciseRun run;
    run.go_to_test();
    run.enter_surname(start.surname);
    if (!run.scheme()) return failed_at(0, "фамилия «" + start.surname + "» не даёт схемы");
    const std::string scheme = tensiq::scheme_text(*run.scheme());
    if (scheme != start.variant) {
        return failed_at(0,
                         "записана схема «" + start.variant + "», а фамилия даёт «" + scheme + "»");
    }
    for (const Step& step : details.steps) {
        const int question = question_of(step.subject);
        if (question == 0) return failed_at(step.number, "шаг не похож на ответ tensiq");
        // Tested before submitting, so the answer that makes the test fail is still accepted and
        // only a later one is refused.
        if (run.exercise_screen().test_failed) {
            return failed_at(step.number, "ответ записан после пятой ошибки");
        }
        if (question != run.question_to_judge()) {
            return failed_at(step.number, "ответ записан к вопросу " + std::to_string(question) +
                                              ", а повтор стоит на вопросе " +
                                              std::to_string(run.question_to_judge()));
        }
        run.submit_answer(step.input);
        // Only the beginning of the result is compared; text after the verdict is left out of the
        // check.
        const bool recorded_right =
            step.result.substr(0, tensiq::kVerdictRight.size()) == tensiq::kVerdictRight;
        // With no submission on hand the answer counts as wrong.
        const bool right = run.last_submission() && run.last_submission()->right;
        if (recorded_right != right) {
            return failed_at(step.number, std::string("записано «") + step.result + "», а ответ «" +
                                              step.input + "» " + (right ? "верен" : "неверен"));
        }
    }
    // A run without a recorded end is confirmed on its steps alone.
    if (details.summary.end) {
        const std::string_view replayed = tensiq::outcome_word(run.outcome().kind);
        if (details.summary.end->outcome != replayed) {
            return failed_at(0, "окончание «" + details.summary.end->outcome +
                                    "» не следует из шагов (по шагам — «" + std::string(replayed) +
                                    "»)");
        }
    }
    return {VerificationStatus::confirmed, 0, ""};
}

}  // namespace journal
