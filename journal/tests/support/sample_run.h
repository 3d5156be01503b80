#pragma once

#include <string>
#include <vector>

#include "entry.h"

namespace journal::testing {

// A run of `steps` steps with an end, with texts that need more than ASCII.
std::vector<Entry> sample_run(const std::string& run_id, int steps,
                              const std::string& surname = "ИВАНОВ",
                              const std::string& started_at = "2026-12-30T08:00:00.000Z");

}  // namespace journal::testing
