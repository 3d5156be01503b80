/*
 * Builds a run in memory as one start, numbered steps and one end, and stores nothing itself; with
 * `steps` at 0 only the start and the end remain.
 */
#include "sample_run.h"

namespace journal::testing {

std::vector<Entry> sample_run(const std::string& run_id, int steps, const std::string& surname,
                              const std::string& started_at) {
    std::vector<Entry> entries;
    entries.emplace_back(RunStart{run_id, "tensiq", surname, "P1=10 P2=25 P3=-30", "lab-07", "st07",
                                  started_at, ""});
    for (int n = 1; n <= steps; ++n) {
        // The minute is the last digit of n, so step 10 is stamped 08:00 again, before step 9.
        entries.emplace_back(
            Step{run_id, n, "2026-12-30T08:0" + std::to_string(n % 10) + ":00.000Z",
                 "Вопрос " + std::to_string(n), "q1*L1+\"P1\", " + std::to_string(n),
                 n % 2 ? "Правильно" : "Неправильно. Введите ещё раз"});
    }
    entries.emplace_back(RunEnd{run_id, "2026-12-30T09:00:00.000Z", "solved", "ошибок 0"});
    return entries;
}

}  // namespace journal::testing
