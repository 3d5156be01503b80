#pragma once

#include "launch_plan.h"

namespace velmora {

// Starts the process in its working folder without a shell and without waiting for it,
// in a session of its own. Paths and arguments reach the system as the bytes they are,
// whatever their encoding. 0 when the program runs, otherwise the system's error number
// of the failed start (the folder could not be entered, the file could not be run).
int start_detached(const ProcessStart& start);

}  // namespace velmora
