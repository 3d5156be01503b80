/*
 * Picks the check by the name of the program that wrote the run and puts the resulting
 * Verification into words. tensiq, buckra and inermo have checks of their own, while ellipsa,
 * epyura and progib share verify_questions and differ only in the rejudge function handed to it. A
 * program with no check gets not_checked, not a failure.
 */
#include "verification.h"

#include <functional>
#include <map>
#include <vector>

#include "question_steps.h"
#include "rejudge_buckra.h"
#include "rejudge_ellipsa.h"
#include "rejudge_epyura.h"
#include "rejudge_progib.h"
#include "verify_inermo.h"
#include "verify_tensiq.h"

namespace journal {

namespace {

// An unsolved replay with 4 errors counts as "left", with 5 as "failed".
constexpr int kErrorsThatEndTheTest = 5;

using Rejudge = std::function<Replay(std::string_view, const std::vector<QuestionAnswer>&)>;

// A question-by-question run: its steps read back, replayed by the exercise's
// core, and its end compared with how the replay ended.
Verification verify_questions(const RunDetails& details, const Rejudge& rejudge) {
    std::vector<QuestionAnswer> answers;
    // One answer per step, in order, lets an index into answers serve as an index into the steps
    // further down.
    for (const Step& step : details.steps) {
        const auto answer = read_question_step(step);
        if (!answer) {
            return {VerificationStatus::not_confirmed, step.number,
                    "шаг не похож на ответ на вопрос"};
        }
        answers.push_back(*answer);
    }
    const Replay replay = rejudge(details.summary.start.surname, answers);
    if (replay.first_disagreeing > 0) {
        // The index is 1-based: 3 means steps[2], whose own recorded number is reported. An index
        // beyond the steps is reported as 0.
        const int at = replay.first_disagreeing - 1;
        const int number = at < static_cast<int>(details.steps.size())
                               ? details.steps[static_cast<std::size_t>(at)].number
                               : 0;
        return {VerificationStatus::not_confirmed, number, replay.why};
    }
    if (details.summary.end) {
        std::string replayed = "left";
        // solved is tested first, so a solved run stays solved whatever its error count.
        if (replay.solved) {
            replayed = "solved";
        } else if (replay.errors >= kErrorsThatEndTheTest) {
            replayed = "failed";
        }
        if (details.summary.end->outcome != replayed) {
            return {VerificationStatus::not_confirmed, 0,
                    "окончание «" + details.summary.end->outcome +
                        "» не следует из шагов (по шагам — «" + replayed + "»)"};
        }
    }
    return {VerificationStatus::confirmed, 0, ""};
}

}  // namespace

Verification verify_run(const RunDetails& run) {
    const std::string& program = run.summary.start.program;
    if (program == "tensiq") return verify_tensiq(run);
    if (program == "buckra") return verify_buckra(run);
    if (program == "inermo") return verify_inermo(run);
    // Built once, on the first run that gets this far.
    static const std::map<std::string, Rejudge, std::less<>> kQuestionPrograms = {
        {"ellipsa", rejudge_ellipsa}, {"epyura", rejudge_epyura}, {"progib", rejudge_progib}};
    if (const auto found = kQuestionPrograms.find(program); found != kQuestionPrograms.end()) {
        return verify_questions(run, found->second);
    }
    return {VerificationStatus::not_checked, 0,
            "повторная проверка шагов «" + program + "» здесь не выполняется"};
}

std::string verification_text(const Verification& verification) {
    switch (verification.status) {
        case VerificationStatus::confirmed:
            return "подтверждено";
        case VerificationStatus::not_confirmed:
            // With step 0 there is no step to name, and the reason follows directly.
            if (verification.step > 0) {
                return "не подтверждено: шаг " + std::to_string(verification.step) + " — " +
                       verification.why;
            }
            return "не подтверждено: " + verification.why;
        // Leaves the switch for the return after it, which also gives a value outside the enum's
        // names a text.
        case VerificationStatus::not_checked:
            break;
    }
    return "не проверяется: " + verification.why;
}

std::string verification_mark(const Verification& verification) {
    switch (verification.status) {
        case VerificationStatus::confirmed:
            return "да";
        case VerificationStatus::not_confirmed:
            return "НЕТ";
        case VerificationStatus::not_checked:
            break;
    }
    return "—";
}

}  // namespace journal
