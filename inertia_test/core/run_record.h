#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "test_driver.h"

namespace inermo {

// The journal step's subject of an attempt: "Задание 11, Yцт=",
// "Задание 11, расстояние h до стороны B", "Задание 11, Jz=".
std::string attempt_subject(const Attempt& attempt);

// What re-judging needs from the run's start: "seed=40000.25 attempts=all", the
// seed as the shortest text that reads back as the same float. `attempts=all`
// says that every formula the test judged is among the steps, the complex
// figures' sub-steps too; earlier records lack it and cannot be replayed.
std::string replay_text(float seed);
struct ReplayInfo {
    std::optional<float> seed;
    bool every_attempt = false;
};
ReplayInfo read_replay_text(std::string_view text);

// The final report's counters and percentages in one line, rounded as the
// report's "###" fields round: "выполнено 12, не выполнено 1; общая 92 %, …".
std::string report_counters_text(const ScoreBoard& scores);

// "finished" once the final report was reached, else "left".
std::string_view outcome_word(const RunResult& result);
// The counters; for a run left early the task it was left at and the tasks failed before it.
std::string outcome_detail(const RunResult& result);

}  // namespace inermo
