#pragma once

#include <string>
#include <vector>

#include "bar_scheme.h"
#include "exercise_run.h"
#include "questions.h"

namespace tensiq {

// The results cells as a student who answers every question right fills them
// (value cells and largest forces written from the expected values).
ResultsTable answer_key_results(const BarScheme& scheme);

// One question of a teacher's answer key.
struct AnswerKeyLine {
    int number = 0;
    AnswerKind kind = AnswerKind::zero;
    double expected = 0;                // kinds other than text
    bool single_precision = true;       // whether `expected` is a single-precision value
    std::vector<std::string> accepted;  // AnswerKind::text
    double tolerance = 0;
    std::string rule;  // the check in words: the tolerance, or how the answer is compared
};

std::vector<AnswerKeyLine> answer_key(const BarScheme& scheme);

}  // namespace tensiq
