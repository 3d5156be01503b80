// Judging one typed answer (goal: under 20 µs), the plain number and the
// expression, right and wrong (a wrong value is compared with every slip too),
// and choosing the task from a surname.
#include <benchmark/benchmark.h>

#include <string>

#include "judging.h"
#include "number_text.h"
#include "questions.h"
#include "variants.h"

namespace {

using namespace progib;

// The deflection question of a beam with all three loads, which has the most slips.
const PosedQuestion& deflection_question() {
    static const std::vector<PosedQuestion> questions =
        pose_questions(*choose_task("КАРАНДАШ").task);
    for (const PosedQuestion& q : questions) {
        if (q.asks == Asks::deflection) return q;
    }
    return questions.front();
}

void BM_Judge(benchmark::State& state, bool right, bool expression) {
    const PosedQuestion& q = deflection_question();
    const double value = right ? q.expected : q.expected * 1.37;
    const std::string typed =
        expression ? "(" + number_text(value * 3, 10) + ")/3+2^2-4" : number_text(value, 10);
    for (auto _ : state) {
        const Judgement judgement = judge(q, typed);
        benchmark::DoNotOptimize(judgement.value);
    }
}
BENCHMARK_CAPTURE(BM_Judge, right_number, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Judge, wrong_number, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Judge, right_expression, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Judge, wrong_expression, false, true)->Unit(benchmark::kMicrosecond);

void BM_ChooseTask(benchmark::State& state) {
    for (auto _ : state) {
        const SurnameChoice choice = choose_task("КАРАНДАШ");
        benchmark::DoNotOptimize(choice.task->beam.rigidity);
    }
}
BENCHMARK(BM_ChooseTask)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
