#pragma once

#include <string>

#include "reading.h"

namespace journal {

// Whether a recorded run's steps prove what it says: every step judged again
// from what was typed, with the exercise's own rules, and the end checked
// against the re-judged run.
enum class VerificationStatus {
    confirmed,      // "подтверждено"
    not_confirmed,  // "не подтверждено": `step` and `why` say where and why
    not_checked,    // the program's runs cannot be judged again here
};

struct Verification {
    VerificationStatus status = VerificationStatus::not_checked;
    int step = 0;     // the first step that fails; 0: the run's start or end
    std::string why;  // Russian, for the teacher
    friend bool operator==(const Verification&, const Verification&) = default;
};

Verification verify_run(const RunDetails& run);

// "подтверждено", "не подтверждено: шаг 3 — …", "не подтверждено: …", "не проверяется: …".
std::string verification_text(const Verification& verification);
// The short mark of a table's column: "да", "НЕТ", "—".
std::string verification_mark(const Verification& verification);

}  // namespace journal
