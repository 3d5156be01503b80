// What recording a step costs the screen's thread: building the step (its
// time included) and handing it to the writer, which stores it on its own
// thread in a real SQLite journal meanwhile. Goal: at most 50 µs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_identity.h"
#include "writer.h"

namespace {

std::filesystem::path bench_folder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "journal-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_RecordStep(benchmark::State& state) {
    const std::filesystem::path folder = bench_folder();
    journal::Config config;
    config.database = (folder / "journal.sqlite").string();
    {
        journal::Writer writer(config, [](const journal::Report&) {});
        const std::string run_id = journal::new_run_id();
        writer.submit(journal::RunStart{run_id, "tensiq", "ИВАНОВ", "P1=10", journal::host_name(),
                                        journal::login_name(), journal::utc_now(), ""});
        int number = 0;
        for (auto _ : state) {
            writer.submit(journal::Step{run_id, ++number, journal::utc_now(), "Вопрос № 5",
                                        "q1*L1+P1", "Правильно"});
            if (number % 256 == 0) {
                // Let the writer catch up outside the measurement, so that the
                // queue stays as short as a student's typing keeps it.
                state.PauseTiming();
                writer.wait_until_stored(std::chrono::seconds(60));
                state.ResumeTiming();
            }
        }
        writer.wait_until_stored(std::chrono::seconds(60));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
