#pragma once

#include "verification.h"

namespace journal {

// An inermo run replayed headless from its recorded seed by inermo's own core: each recorded
// formula typed again where it was recorded, its verdict and the run's end compared.
Verification verify_inermo(const RunDetails& run);

}  // namespace journal
