#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "questions.h"

namespace epyura {

// A hint is a text that could not be read as an answer (empty, a decimal comma,
// not a number, an unknown profile): it is not counted as an error.
enum class Verdict { right, wrong, hint };

struct Judgement {
    Verdict verdict = Verdict::hint;
    double value = 0;          // the value read (the profile's Wz for the I-beam question)
    std::string value_text;    // the value read as the journal records it ("31.25", "20а")
    std::optional<Slip> slip;  // the known slip a wrong value comes from
    std::string message;       // the slip's sentence or the hint, for the student; may be empty
};

// Judges the typed text as an answer to the question of the variant.
Judgement judge(const Question& question, std::string_view typed, const Variant& variant,
                const Solution& solution);

}  // namespace epyura
