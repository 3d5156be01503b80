#pragma once

#include <string>
#include <string_view>

#include "questions.h"

namespace ellipsa {

// What a run leaves for the results journal, and whether the journal has it.

inline constexpr std::string_view kClosingText = "Ваши данные успешно сохранены. Задача решена.";
inline constexpr std::string_view kSolvedText = "Задача решена.";

// One judged press of Enter.
struct AnswerRecord {
    int question = 0;  // 1..11
    std::string typed;
    Verdict verdict = Verdict::hint;
    double value = 0;     // the value read (right and wrong)
    int errors = 0;       // the run's error count after it
    std::string message;  // the hint, or the slip a wrong value matches
};

enum class RunEndKind { solved, failed, left };

struct RunOutcome {
    RunEndKind kind = RunEndKind::left;
    int question = 1;  // the question shown (12 once solved)
    int errors = 0;
};

// The value a judged answer records after its verdict: the value read, to six
// significant digits, or for a hint what the student was told.
std::string recorded_value(const AnswerRecord& answer);

// "solved", "failed", "left" and the outcome's detail.
std::string_view outcome_word(RunEndKind kind);
std::string outcome_detail(const RunOutcome& outcome);

// Where the run's records are, as the closing text tells it. Off: there is no
// journal. Saving: on their way. Saved: in the journal or on the lab's server.
// Kept: on this computer, sent on when the server answers. Failed: not stored
// yet, tried again.
enum class SavingState { off, saving, saved, kept, failed };
struct Saving {
    SavingState state = SavingState::off;
    std::string reason;       // failed: why, as the student reads it
    std::string notice = {};  // a further line, such as a damaged journal moved aside
    friend bool operator==(const Saving&, const Saving&) = default;
};

// The text in place of the next question once the task is solved: kClosingText
// only when the record is saved; otherwise "Задача решена." and, on the next
// line, what became of the results; the notice on a line of its own below.
std::string closing_text(const Saving& saving);

}  // namespace ellipsa
