/*
 * Checks an inermo run by replaying its attempts from the recorded random seed and comparing the
 * attempts and the end. A record without a seed, or without the mark that every attempt was kept,
 * is reported as not checked, since the replay needs both.
 */
#include "verify_inermo.h"

#include "rejudge.h"
#include "run_record.h"

namespace journal {

Verification verify_inermo(const RunDetails& details) {
    const inermo::ReplayInfo replay = inermo::read_replay_text(details.summary.start.replay);
    if (!replay.seed) {
        return {VerificationStatus::not_checked, 0,
                "в записи нет зерна датчика случайных чисел, с которого повторяют тест"};
    }
    if (!replay.every_attempt) {
        return {VerificationStatus::not_checked, 0,
                "запись сделана прежней версией inermo, без шагов сложных фигур: повторить тест "
                "по ней нельзя"};
    }
    std::vector<inermo::cli::RecordedAttempt> attempts;
    attempts.reserve(details.steps.size());
    // Attempts match the steps one for one, so first_disagreeing = 2 leads back to steps[1] and
    // its recorded number.
    for (const Step& step : details.steps)
        attempts.push_back({step.subject, step.input, step.result});
    std::optional<inermo::cli::RecordedEnd> end;
    // Stays empty when the run has no recorded end, and rejudge is told so.
    if (details.summary.end) end = {details.summary.end->outcome, details.summary.end->detail};

    const inermo::cli::Rejudgement judgement = inermo::cli::rejudge(*replay.seed, attempts, end);
    if (judgement.first_disagreeing > 0) {
        const auto at = static_cast<std::size_t>(judgement.first_disagreeing - 1);
        return {VerificationStatus::not_confirmed, details.steps[at].number, judgement.why};
    }
    if (!judgement.end_agrees) {
        return {VerificationStatus::not_confirmed, 0,
                "окончание «" + end->outcome + "» («" + end->detail +
                    "») не следует из шагов (по шагам — «" + judgement.replayed_outcome + "», «" +
                    judgement.replayed_detail + "»)"};
    }
    return {VerificationStatus::confirmed, 0, ""};
}

}  // namespace journal
