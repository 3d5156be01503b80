/*
 * Restates the journal's answers in epyura's own types, in the same order, has epyura::rejudge
 * replay them from the surname and copies its findings into a Replay.
 */
#include "rejudge_epyura.h"

#include "rejudge.h"

namespace journal {

Replay rejudge_epyura(std::string_view surname, const std::vector<QuestionAnswer>& answers) {
    std::vector<epyura::RecordedAnswer> recorded;
    for (const QuestionAnswer& answer : answers) {
        epyura::RecordedVerdict verdict = epyura::RecordedVerdict::right;
        if (answer.verdict == Verdict::wrong) verdict = epyura::RecordedVerdict::wrong;
        if (answer.verdict == Verdict::hint) verdict = epyura::RecordedVerdict::hint;
        recorded.push_back({answer.question, answer.typed, verdict});
    }
    // One record per answer keeps first_disagreeing valid as an index into answers.
    const epyura::Rejudgement result = epyura::rejudge(surname, recorded);
    return Replay{result.first_disagreeing, result.why, result.solved, result.errors};
}

}  // namespace journal
