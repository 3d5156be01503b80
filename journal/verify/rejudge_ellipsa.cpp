/*
 * Restates the journal's answers in ellipsa's own types, in the same order, has ellipsa::rejudge
 * replay them from the surname and copies its findings into a Replay.
 */
#include "rejudge_ellipsa.h"

#include "rejudge.h"

namespace journal {

Replay rejudge_ellipsa(std::string_view surname, const std::vector<QuestionAnswer>& answers) {
    std::vector<ellipsa::RecordedAnswer> recorded;
    for (const QuestionAnswer& answer : answers) {
        ellipsa::RecordedVerdict verdict = ellipsa::RecordedVerdict::right;
        if (answer.verdict == Verdict::wrong) verdict = ellipsa::RecordedVerdict::wrong;
        if (answer.verdict == Verdict::hint) verdict = ellipsa::RecordedVerdict::hint;
        recorded.push_back({answer.question, answer.typed, verdict});
    }
    // One record per answer keeps first_disagreeing valid as an index into answers.
    const ellipsa::Rejudgement result = ellipsa::rejudge(surname, recorded);
    return Replay{result.first_disagreeing, result.why, result.solved, result.errors};
}

}  // namespace journal
