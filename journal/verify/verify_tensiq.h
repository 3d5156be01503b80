#pragma once

#include "verification.h"

namespace journal {

// A tensiq run replayed from its surname's scheme: each submission judged again
// as the question it was recorded for.
Verification verify_tensiq(const RunDetails& run);

}  // namespace journal
