#pragma once

#include <string>
#include <string_view>

#include "test_driver.h"

namespace inermo {

// The final report's counters and percentages in one line, rounded as the
// report's "###" fields round: "выполнено 12, не выполнено 1; общая 92 %, …".
std::string report_counters_text(const ScoreBoard& scores);

// "finished" once the final report was reached, else "left".
std::string_view outcome_word(const RunResult& result);
// The counters; for a run left early the task it was left at and the tasks failed before it.
std::string outcome_detail(const RunResult& result);

}  // namespace inermo
