// Time per submission of a student who answers all 27 questions right, from the
// surname to the closing text, and the cost of the longest formula alone.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "exercise_run.h"
#include "formula.h"
#include "questions.h"
#include "scripted_student.h"

namespace {

using namespace tensiq;

void BM_WholeRun(benchmark::State& state, const char* surname) {
    const BarScheme scheme = *choose_scheme(surname).scheme;
    std::array<std::string, kQuestionCount> answers;
    for (int n = 1; n <= kQuestionCount; ++n) {
        answers[static_cast<std::size_t>(n - 1)] = testing::right_answer(n, scheme);
    }
    for (auto _ : state) {
        ExerciseRun run;
        run.go_to_test();
        run.enter_surname(surname);
        for (const std::string& answer : answers) run.submit_answer(answer);
        if (run.exercise_screen().message != kSolvedText) {
            state.SkipWithError("the scripted run did not reach the closing text");
            break;
        }
        benchmark::DoNotOptimize(run.exercise_screen().results.free_end_elongation.data());
    }
    state.counters["per_submission"] =
        benchmark::Counter(kQuestionCount, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_WholeRun, row_one, "Б");
BENCHMARK_CAPTURE(BM_WholeRun, worked_example, "КАРАНДАШ");
BENCHMARK_CAPTURE(BM_WholeRun, rows_nine_and_ten, "ЮЯЫЬЭШЩЪЖ");

void BM_ElongationFormula(benchmark::State& state) {
    const BarScheme scheme = *choose_scheme("КАРАНДАШ").scheme;
    const std::string formula = testing::right_answer(25, scheme);
    FormulaNames names{scheme, {}, {}};
    names.compliances[2] = checked_section(scheme, 3).compliance;
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_formula(formula, 25, names));
}
BENCHMARK(BM_ElongationFormula);

}  // namespace

BENCHMARK_MAIN();
