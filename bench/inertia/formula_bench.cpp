// The cost of one typed formula: letter substitution and evaluation by rewriting.

#include <benchmark/benchmark.h>

#include "evaluator.h"

namespace {

inermo::DimensionTable complex_task_table() {
    inermo::DimensionTable table;
    const float values[] = {30, 8, 10, 16, 6, 20, 13.67742F, 9.677419F, 2.322581F, 10.32258F};
    for (int slot = 1; slot <= 10; ++slot) table.slot(slot) = values[slot - 1];
    return table;
}

// The final question of a complex task, the longest formula the test asks for.
constexpr const char* kComplexFormula = "a*b^3/12+c*d^3/12+f*e^3/12+a*b*h^2+c*d*i^2+f*e*j^2";
// A simple task's answer.
constexpr const char* kSimpleFormula = "28*14^3/12";

void BM_SubstituteAndEvaluateComplex(benchmark::State& state) {
    const inermo::DimensionTable table = complex_task_table();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            inermo::evaluate(inermo::substitute_letters(kComplexFormula, table)));
    }
}
BENCHMARK(BM_SubstituteAndEvaluateComplex);

void BM_EvaluateSimple(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(inermo::evaluate(kSimpleFormula));
}
BENCHMARK(BM_EvaluateSimple);

void BM_EvaluateNestedBrackets(benchmark::State& state) {
    const std::string formula = "(a*b*b/2+c*d*(b+d/2)+f*e*(b+d+e/2))/(a*b+c*d+f*e)";
    const std::string substituted = inermo::substitute_letters(formula, complex_task_table());
    for (auto _ : state) benchmark::DoNotOptimize(inermo::evaluate(substituted));
}
BENCHMARK(BM_EvaluateNestedBrackets);

}  // namespace

BENCHMARK_MAIN();
