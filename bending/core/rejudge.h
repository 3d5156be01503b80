#pragma once

#include <span>
#include <string>
#include <string_view>

namespace epyura {

// What the results journal holds of one judged answer.
enum class RecordedVerdict { right, wrong, hint };
struct RecordedAnswer {
    int question = 0;
    std::string typed;
    RecordedVerdict verdict = RecordedVerdict::right;
};

struct Rejudgement {
    int first_disagreeing = 0;  // 1-based index into the answers; 0 when every answer agrees
    std::string why;            // Russian, for the teacher; empty when all agree
    bool solved = false;        // the replayed run answered every question
    int errors = 0;             // errors counted by the replay
};

// Replays the run headless from the surname: each answer must be for the
// question the replay is at and get the verdict recorded.
Rejudgement rejudge(std::string_view surname, std::span<const RecordedAnswer> answers);

}  // namespace epyura
