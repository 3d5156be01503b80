#pragma once

#include <string>
#include <string_view>

#include "bar_scheme.h"

namespace tensiq {

// What a run leaves for the results journal, and whether the journal has it.

inline constexpr std::string_view kSolvedText = "Задача решена.";

// One press of "Для ввода нажмите Enter" that was judged.
struct Submission {
    int question = 0;   // the question it was judged as (1..27)
    std::string typed;  // the text of the input field
    bool right = false;
    int error_count = 0;        // the count after it
    bool numbers_only = false;  // refused with the hint to write symbols, not counted
};

enum class RunEndKind { solved, failed, left };

// How the run ended: solved, ended by the fifth error, or left at a question.
struct RunOutcome {
    RunEndKind kind = RunEndKind::left;
    int question = 1;         // the question shown (28 once solved)
    int error_count = 0;      // at the question shown
    int run_error_count = 0;  // in the whole run
};

// The texts of the record: "P1=10 P2=25 … L3=1.5"; "solved", "failed", "left";
// the outcome's figures; a submission's question and result.
std::string scheme_text(const BarScheme& scheme);
std::string_view outcome_word(RunEndKind kind);
std::string outcome_detail(const RunOutcome& outcome);
std::string submission_subject(const Submission& submission);
std::string submission_result(const Submission& submission);

// Whether the run's record is stored. Off: there is no journal. Saved: in the
// journal, or on the lab's server; kept: on this computer, sent on when the
// server answers; failed: not saved yet, tried again.
enum class SavingState { off, saving, saved, kept, failed };
struct Saving {
    SavingState state = SavingState::off;
    std::string reason;       // why it failed, as the student reads it
    std::string notice = {};  // a further line, such as a damaged journal moved aside
};

// The text that stands in place of the next question once the test is solved.
// "Ваши данные успешно сохранены. Задача решена." only when the record is saved;
// otherwise "Задача решена." and, on the next line, what became of the results.
std::string closing_text(const Saving& saving);

}  // namespace tensiq
