#pragma once

#include <string>
#include <vector>

#include "reading.h"
#include "trust.h"

namespace journal {

// The teacher's plain-text views of runs, shared by the command-line tool and the window.

// A stored text as it may be shown: control characters (ESC, CR, …) and the
// characters that reorder a line (U+202E, …) as visible escapes such as "\x1B"
// and "\u{202E}", so that no recorded text can act on a terminal or a table.
std::string visible_text(const std::string& text);

// A run's stored outcome ("solved", "within", …) as the teacher's window shows it,
// in Russian ("решено", "в допуске ±5 %", …); one it does not know as stored (to be
// shown through visible_text like any stored text).
std::string outcome_text(const std::string& outcome);

// "2026-12-30 08:36" from a stored time (UTC).
std::string short_time(const std::string& stored_time);

// One line per run under a header, in aligned columns; a run the server's facts
// speak against (run_flags) ends with "[внимание: N]" (`show` says what).
std::string runs_table(const std::vector<RunSummary>& runs, const TrustRules& rules = {});

// A run's facts, the server's own facts beside them, the warnings, the
// re-judging's result when given, then its steps one per line.
std::string run_details_text(const RunDetails& run, const TrustRules& rules = {},
                             const std::string& verification = {});

// The server's facts of a row in one line: "пришла 2026-12-30T08:36:40.120Z, роль st07,
// адрес 10.1.2.3".
std::string facts_text(const ServerFacts& facts);

// Pads `text` with blanks to `width` characters (not bytes), escaped as visible_text does.
std::string padded(const std::string& text, int width);

}  // namespace journal
