#pragma once

#include <string>
#include <string_view>

#include "questions.h"

namespace progib {

enum class Verdict {
    right,
    wrong,
    hint,  // a comma or a text that reads as no number: not counted as an error
};

struct Judgement {
    Verdict verdict = Verdict::hint;
    double value = 0;     // the value read (the choice: 1 met, 0 not met)
    std::string message;  // for the student: the verdict, a named slip, or the hint
};

inline constexpr std::string_view kVerdictRight = "Правильно.";
inline constexpr std::string_view kVerdictWrong = "Неправильно. Введите ещё раз.";

// Judges a typed number against the question's expected value and tolerance;
// a wrong value that a known slip gives gets the slip's sentence.
Judgement judge_typed(const PosedQuestion& question, std::string_view typed);

// Judges the stiffness choice; `typed` is kCheckMet or kCheckNotMet (any other text is a hint).
Judgement judge_choice(const PosedQuestion& question, std::string_view typed);

// Either of the two, by the question.
Judgement judge(const PosedQuestion& question, std::string_view typed);

}  // namespace progib
