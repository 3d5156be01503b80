// Judging one typed answer as the exercise does on Enter: reading the text
// (a number or an expression) and comparing it with the answer and, when it is
// wrong, with every slip of the question's table. Goal: under 20 µs.
#include <benchmark/benchmark.h>

#include "exercise_run.h"
#include "questions.h"
#include "variant_table.h"

namespace {

using namespace ellipsa;

struct Typed {
    int question;
    const char* text;
};

// The example page's section (АЖВВЖ); a right number, a right expression, a
// slip, a wrong value that matches no slip (every slip is tried), and a comma.
void judge_one(benchmark::State& state, Typed typed) {
    const Task task = *choose_task("АЖВВЖ");
    const SectionProperties p = section_properties(task.section);
    const Question& q = question(typed.question);
    for (auto _ : state) {
        const Judgement j = judge(q, typed.text, task.section, p);
        benchmark::DoNotOptimize(j);
    }
}

BENCHMARK_CAPTURE(judge_one, right_number, Typed{8, "693.33"});
BENCHMARK_CAPTURE(judge_one, right_expression, Typed{8, "433.33 + sqrt(100^2 + 240^2)"});
BENCHMARK_CAPTURE(judge_one, a_slip, Typed{4, "293.33"});
BENCHMARK_CAPTURE(judge_one, wrong_trying_every_slip, Typed{1, "12345"});
BENCHMARK_CAPTURE(judge_one, wrong_angle, Typed{7, "arctg(1)"});
BENCHMARK_CAPTURE(judge_one, comma, Typed{2, "3,0"});

// Choosing the task from a surname, as "Ввести фамилию" does.
void choose_from_surname(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(choose_task("КОНСТАНТИНОВ"));
}
BENCHMARK(choose_from_surname);

// A whole run answered right, question by question, through the run's state.
void whole_run(benchmark::State& state) {
    const char* answers[kQuestionCount] = {"40",      "3",      "4",     "533.333",
                                           "333.333", "-240",   "33.69", "693.33",
                                           "173.33",  "4.1633", "2.0817"};
    for (auto _ : state) {
        ExerciseRun run;
        run.go_to_test();
        run.enter_surname("АЖВВЖ");
        for (const char* a : answers) run.submit_answer(a);
        benchmark::DoNotOptimize(run.screen().solved);
    }
}
BENCHMARK(whole_run);

}  // namespace

BENCHMARK_MAIN();
