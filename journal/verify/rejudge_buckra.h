#pragma once

#include "verification.h"

namespace journal {

// A buckra run replayed by buckra's own core: the task from the recorded values,
// each recalculation's profiles and formulas set again and evaluated, its
// result line and the end's deviation compared with what was recorded.
Verification verify_buckra(const RunDetails& run);

}  // namespace journal
