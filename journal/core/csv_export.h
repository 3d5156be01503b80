#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reading.h"

namespace journal {

// Runs as CSV that a spreadsheet opens with Cyrillic intact: UTF-8 with a byte
// order mark, commas, every field quoted, CRLF line ends, one header line.
std::string runs_csv(const std::vector<RunSummary>& runs);
// One run's steps, with the run's id, surname and program on every line.
std::string steps_csv(const RunDetails& run);

// One line of such a CSV, for the other tables the tools export.
void append_csv_line(std::string& out, const std::vector<std::string>& fields);
// The byte order mark that starts each of them.
inline constexpr std::string_view kCsvStart = "\xEF\xBB\xBF";

}  // namespace journal
