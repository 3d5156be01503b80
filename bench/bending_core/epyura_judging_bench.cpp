// Judging one typed answer (goal: under 20 µs), and a whole run solved from the
// surname to the closing text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "exercise_run.h"
#include "judging.h"

namespace {

using namespace epyura;

std::string typed_answer(const Question& q) {
    if (q.asks == Asks::ibeam) return q.expected_text;
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", q.expected);
    return text;
}

// One question of the worked example's beam, judged for a typed text.
void BM_JudgeOne(benchmark::State& state, std::size_t question, const char* typed) {
    const Variant v = *variant_for_surname("ААШАРРААА");
    const Solution s = solve(v.beam);
    const Question q = question_sequence(v, s).at(question);
    for (auto _ : state) benchmark::DoNotOptimize(judge(q, typed, v, s));
}
BENCHMARK_CAPTURE(BM_JudgeOne, right_reaction, 0, "35");
BENCHMARK_CAPTURE(BM_JudgeOne, expression, 0, "(4*10*2+20*3)/4");
// A wrong value runs through the whole slips table first.
BENCHMARK_CAPTURE(BM_JudgeOne, wrong_moment, 5, "29");
BENCHMARK_CAPTURE(BM_JudgeOne, profile, 12, "22");

void BM_WholeRun(benchmark::State& state, const char* surname) {
    ExerciseRun probe;
    probe.go_to_test();
    probe.enter_surname(surname);
    std::vector<std::string> answers;
    for (const Question& q : probe.questions()) answers.push_back(typed_answer(q));
    for (auto _ : state) {
        ExerciseRun run;
        run.go_to_test();
        run.enter_surname(surname);
        for (const std::string& answer : answers) run.submit_answer(answer);
        if (run.stage() != Stage::solved) {
            state.SkipWithError("the scripted run was not solved");
            break;
        }
    }
    state.counters["per_answer"] = benchmark::Counter(
        static_cast<double>(answers.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_WholeRun, worked_example, "ААШАРРААА");
BENCHMARK_CAPTURE(BM_WholeRun, three_sections, "ШЕВЧЕНКО");

}  // namespace

BENCHMARK_MAIN();
