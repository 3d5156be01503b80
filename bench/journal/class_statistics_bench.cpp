// The class statistics on a generated faculty's journal (class_journal_generate):
// one group's statistics over the whole journal, the group page as the window
// reads it, and the whole faculty's questions. The journal is named by
// CLASS_BENCH_DATABASE (a SQLite file) or CLASS_BENCH_SERVER (a connection string).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "class_statistics.h"
#include "store.h"

namespace {

using namespace journal;

std::unique_ptr<Store> bench_store;

const ClassQuery kGroup{"ТМ-50", "", "", ""};

void check(const std::optional<Failure>& failure, benchmark::State& state) {
    if (failure) state.SkipWithError(describe(*failure).c_str());
}

void BM_GroupProgress(benchmark::State& state) {
    for (auto _ : state) {
        const ClassProgress progress = class_progress(*bench_store, kGroup);
        check(progress.failure, state);
        benchmark::DoNotOptimize(progress.students.size());
    }
}

void BM_GroupQuestions(benchmark::State& state) {
    for (auto _ : state) {
        const QuestionReport report = question_statistics(*bench_store, kGroup);
        check(report.failure, state);
        benchmark::DoNotOptimize(report.questions.size());
    }
}

// Everything the window's group page reads at once.
void BM_GroupPage(benchmark::State& state) {
    for (auto _ : state) {
        check(class_progress(*bench_store, kGroup).failure, state);
        check(question_statistics(*bench_store, kGroup).failure, state);
        check(runs_per_day(*bench_store, kGroup).failure, state);
        check(inermo_percentages(*bench_store, kGroup).failure, state);
        check(runs_outside_roster(*bench_store, kGroup).failure, state);
    }
}

// A period of one month of the group's.
void BM_GroupMonth(benchmark::State& state) {
    const ClassQuery month{"ТМ-50", "", "2026-10-01", "2026-11-01"};
    for (auto _ : state) {
        check(class_progress(*bench_store, month).failure, state);
        check(question_statistics(*bench_store, month).failure, state);
    }
}

void BM_FacultyRunsPerDay(benchmark::State& state) {
    for (auto _ : state) check(runs_per_day(*bench_store, {}).failure, state);
}

// Every step of the journal, grouped by question: the worst case before the
// summary, which now answers it.
void BM_FacultyQuestions(benchmark::State& state) {
    for (auto _ : state) check(question_statistics(*bench_store, {}).failure, state);
}

// One month of the faculty's, and one exercise's questions over the term.
void BM_FacultyMonthQuestions(benchmark::State& state) {
    for (auto _ : state) {
        check(question_statistics(*bench_store, {"", "", "2026-10-01", "2026-11-01"}).failure,
              state);
    }
}

void BM_FacultyBuckraQuestions(benchmark::State& state) {
    for (auto _ : state)
        check(question_statistics(*bench_store, {"", "buckra", "", ""}).failure, state);
}

BENCHMARK(BM_GroupProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupQuestions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacultyRunsPerDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacultyQuestions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacultyMonthQuestions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacultyBuckraQuestions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const char* database = std::getenv("CLASS_BENCH_DATABASE");
    const char* server = std::getenv("CLASS_BENCH_SERVER");
    if ((database == nullptr) == (server == nullptr)) {
        std::cerr << "class_statistics_bench: set CLASS_BENCH_DATABASE or CLASS_BENCH_SERVER\n";
        return 2;
    }
    bench_store = database ? std::make_unique<Store>(Dialect::sqlite, database)
                           : std::make_unique<Store>(Dialect::postgresql, server);
    if (const auto failure = bench_store->open_for_reading()) {
        std::cerr << "class_statistics_bench: " << describe(*failure) << "\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    bench_store.reset();
    return 0;
}
