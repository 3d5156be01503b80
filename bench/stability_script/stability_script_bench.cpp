// The cost of one formula as the exercise pays it at every recalculation:
// the text is parsed and evaluated afresh on each call.
#include <benchmark/benchmark.h>

#include <string_view>

#include "script_context.h"

namespace {

buckra::script::ScriptContext section_context() {
    buckra::script::ScriptContext context;
    (void)context.add_code("DIM k(1), B(1), D(1), F(1), J1(1), Z(1), J2(1), T(1), H(1), n(1)");
    (void)context.add_code(
        "b(0)=8.2\nd(0)=0.6\nf(0)=9.38\nj1(0)=57\nz(0)=2.27\n"
        "h( 0)=12\nb( 0)=8.2\nf( 0)= 98.4\nb(1)=14\nj2(1)=94.6");
    return context;
}

// A second moment of the compound section about its own axis.
constexpr std::string_view kFormula = "2*(j1(0)+f(0)*(z(0)+b(1)/2)^2)+h(0)^3*b(0)/12";

void BM_EvaluateFormula(benchmark::State& state) {
    buckra::script::ScriptContext context = section_context();
    for (auto _ : state) {
        buckra::script::Evaluation result = context.evaluate(kFormula);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EvaluateFormula);

void BM_CheckFormulaAsStatement(benchmark::State& state) {
    buckra::script::ScriptContext context = section_context();
    const std::string statement = "qwe=" + std::string(kFormula);
    for (auto _ : state) {
        auto error = context.execute_statement(statement);
        benchmark::DoNotOptimize(error);
    }
}
BENCHMARK(BM_CheckFormulaAsStatement);

}  // namespace
