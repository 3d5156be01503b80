#pragma once

#include <string>
#include <vector>

#include "reading.h"

namespace journal {

// The teacher's plain-text views of runs, shared by the command-line tool and the window.

// "2026-12-30 08:36" from a stored time (UTC).
std::string short_time(const std::string& stored_time);

// One line per run under a header, in aligned columns.
std::string runs_table(const std::vector<RunSummary>& runs);

// A run's facts, then its steps one per line.
std::string run_details_text(const RunDetails& run);

// Pads `text` with blanks to `width` characters (not bytes).
std::string padded(const std::string& text, int width);

}  // namespace journal
