#pragma once

#include "store.h"

namespace journal::testing {

// The group the seeded journal's students are all in: its statistics are counted
// step by step, the faculty's (no group) from the summary, so the two must agree.
inline constexpr const char* kSeededGroup = "ПОТОК-1";

// A made-up journal of `runs` runs drawn from `seed`, written entry by entry as
// the writer stores them: tensiq, inermo, an exercise without rules of its own,
// buckra's recalculations and its formula steps; times with milliseconds, half
// seconds among them, a clock that once goes back, entries sent twice. Every
// student is on kSeededGroup's list. Returns the number of steps written.
int write_seeded_journal(Store& runs, Store& roster, unsigned seed, int runs_count);

// The periods the comparisons look at: whole days inside the journal's ten days.
inline constexpr const char* kSeededFirstDay = "2026-11-02";
inline constexpr const char* kSeededMiddleDay = "2026-11-06";
inline constexpr const char* kSeededEndDay = "2026-11-12";

}  // namespace journal::testing
