#pragma once

#include <string>
#include <vector>

#include "reading.h"

namespace journal {

// Runs as CSV that a spreadsheet opens with Cyrillic intact: UTF-8 with a byte
// order mark, commas, every field quoted, CRLF line ends, one header line.
std::string runs_csv(const std::vector<RunSummary>& runs);
// One run's steps, with the run's id, surname and program on every line.
std::string steps_csv(const RunDetails& run);

}  // namespace journal
