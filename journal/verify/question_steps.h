#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry.h"
#include "recorder.h"

namespace journal {

// The steps of the question-by-question exercises (ellipsa, epyura, progib), as
// the recorder writes them: subject "Вопрос N. …", input the typed text, result
// "верно …", "неверно …" or "подсказка …".
struct QuestionAnswer {
    int question = 0;
    std::string typed;
    Verdict verdict = Verdict::right;
};
// None when the step is not of that form.
std::optional<QuestionAnswer> read_question_step(const Step& step);

// What replaying the answers from the surname gave (the exercise's rejudge()).
struct Replay {
    int first_disagreeing = 0;  // 1-based index into the answers; 0 when all agree
    std::string why;
    bool solved = false;
    int errors = 0;
};

}  // namespace journal
