#pragma once

#include <optional>
#include <string>
#include <vector>

namespace inermo::cli {

// One judged formula as the results journal recorded it.
struct RecordedAttempt {
    std::string subject;  // attempt_subject()
    std::string formula;  // as typed
    std::string verdict;  // Attempt::verdict
};

// The run's end as recorded: outcome_word() and outcome_detail().
struct RecordedEnd {
    std::string outcome;
    std::string detail;
};

struct Rejudgement {
    int first_disagreeing = 0;  // 1-based index into the attempts; 0 when all agree
    std::string why;            // Russian, for the teacher
    bool end_agrees = true;     // the recorded end (if any) is how the replay ends
    std::string replayed_outcome;
    std::string replayed_detail;
};

// The recorded formulas typed again, key for key, into a headless run from the seed: each
// must be asked where it was recorded and get the recorded verdict. A run may have been left
// on a verdict's "press Space" prompt, so a recorded end also agrees when it is where the
// replay stands before the Spaces that follow the last formula.
Rejudgement rejudge(float seed, const std::vector<RecordedAttempt>& attempts,
                    const std::optional<RecordedEnd>& end);

}  // namespace inermo::cli
