// What a run of the exercise leaves for the results journal: each
// recalculation of a complete set (profiles, formulas, result line) and the
// outcome (the last deviation, the chosen profiles, whether it lies within ±5 %).
#pragma once

#include <string>
#include <string_view>

#include "column_exercise.h"

namespace buckra {

// "группа 1: I 20; группа 2: 140 × 10": the shown choice of each group.
std::string profiles_text(const Form1State& form);
// The five rows' formulas with the values of the last recalculation: "C=2*b(0) = 20; C1=…"
// (the values also when the screen no longer shows them, after "Ok").
std::string formulas_text(const ColumnExercise& exercise);
// The result line, and the required area when it is shown.
std::string result_text(const Form1State& form);

// The step's subject: the number of the recalculation and the profiles,
// "пересчёт 3; группа 1: I 20; группа 2: 140 × 10". Choosing an angle's size
// recalculates twice, and every check may refine the assumed coefficient, so
// re-judging needs the count to follow the required area.
std::string step_subject(const ColumnExercise& exercise);
inline constexpr std::string_view kRecalculationPrefix = "пересчёт ";

// A formula confirmed with "Ok" is a step of its own, which names the formula:
// "формула C1"; its input is the formula as typed, its result the verdict,
// "принята" or, for a wrong one, "не принята: …" / "не вычисляется: …". The
// journal's statistics count these per formula (journal/core/exercise_rules.cpp
// holds the same two texts).
inline constexpr std::string_view kFormulaStepPrefix = "формула ";
inline constexpr std::string_view kFormulaAccepted = "принята";
struct FormulaStep {
    std::string subject, input, result;
};
FormulaStep formula_step(const ColumnExercise& exercise, const FormulaEntry& entry);
std::string formula_verdict_text(FormulaVerdict verdict);
// The subject of row `row`'s formula step: "формула " and the row's name without "=".
std::string formula_step_subject(const ColumnExercise& exercise, int row);

// What re-judging needs beyond the surname: the drawn task values, "P=900 L=4 mu=0.7".
std::string task_replay(const ColumnTask& task);

struct RunOutcome {
    std::string word;    // "within", "outside" or "unchecked"
    std::string detail;  // the last deviation and the profiles
};
RunOutcome run_outcome(const ColumnExercise& exercise);

inline constexpr double kTolerancePercent = 5;

}  // namespace buckra
