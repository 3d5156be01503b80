/*
 * Restates the journal's answers in progib's own types, in the same order, has progib::rejudge
 * replay them from the surname and copies its findings into a Replay.
 */
#include "rejudge_progib.h"

#include "rejudge.h"

namespace journal {

Replay rejudge_progib(std::string_view surname, const std::vector<QuestionAnswer>& answers) {
    std::vector<progib::RecordedAnswer> recorded;
    for (const QuestionAnswer& answer : answers) {
        progib::RecordedVerdict verdict = progib::RecordedVerdict::right;
        if (answer.verdict == Verdict::wrong) verdict = progib::RecordedVerdict::wrong;
        if (answer.verdict == Verdict::hint) verdict = progib::RecordedVerdict::hint;
        recorded.push_back({answer.question, answer.typed, verdict});
    }
    // One record per answer keeps first_disagreeing valid as an index into answers.
    const progib::Rejudgement result = progib::rejudge(surname, recorded);
    return Replay{result.first_disagreeing, result.why, result.solved, result.errors};
}

}  // namespace journal
