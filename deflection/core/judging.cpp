/*
 * Decides whether an answer is right, wrong or only deserves a hint, and words the reply. The kind
 * of question selects the path: typed numbers are compared within a tolerance, choices by exact
 * match. Nothing is stored between calls; counting errors is left to the caller.
 */
#include "judging.h"

#include <cmath>

#include "typed_number.h"

namespace progib {

Judgement judge_typed(const PosedQuestion& question, std::string_view typed) {
    const host::TypedNumber read = host::read_typed_number(typed);
    Judgement judgement;
    // Text that cannot be read returns the reader's message with the verdict untouched, before any
    // comparison.
    if (!read.ok()) {
        judgement.message = read.message;
        return judgement;
    }
    judgement.value = read.value;
    if (std::fabs(read.value - question.expected) <= question.tolerance) {
        judgement.verdict = Verdict::right;
        judgement.message = std::string(kVerdictRight);
        return judgement;
    }
    judgement.verdict = Verdict::wrong;
    judgement.message = std::string(kVerdictWrong);
    // A slip's value is met within the relative tolerance of its own size: the
    // floor of answers near zero would take a value 10 and 100 times too small alike.
    for (const SlipValue& slip : question.slips) {
        // With a relative tolerance of 0.02 a slip value of 0.906 is met within 0.01812, so 0.9
        // matches it.
        const double within =
            question.relative > 0 ? question.relative * std::fabs(slip.value) : question.tolerance;
        if (std::fabs(read.value - slip.value) <= within) {
            judgement.message += " " + slip.message;
            // The first matching slip wins, so the order of the list decides between overlapping
            // ones.
            break;
        }
    }
    return judgement;
}

Judgement judge_choice(const PosedQuestion& question, std::string_view typed) {
    Judgement judgement;
    if (typed != kCheckMet && typed != kCheckNotMet) {
        judgement.message =
            "Выберите «" + std::string(kCheckMet) + "» или «" + std::string(kCheckNotMet) + "».";
        return judgement;
    }
    judgement.value = typed == kCheckMet ? 1 : 0;
    // Exact comparison works because both sides are meant to be plain 1 or 0.
    if (judgement.value == question.expected) {
        judgement.verdict = Verdict::right;
        judgement.message = std::string(kVerdictRight);
    } else {
        judgement.verdict = Verdict::wrong;
        judgement.message = "Неправильно: сравните |v|max с [v] ещё раз.";
    }
    return judgement;
}

Judgement judge(const PosedQuestion& question, std::string_view typed) {
    return question.is_choice() ? judge_choice(question, typed) : judge_typed(question, typed);
}

}  // namespace progib
