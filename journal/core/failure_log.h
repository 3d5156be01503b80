#pragma once

#include <string>

#include "recorder.h"

namespace journal {

// A listener for programs with no place on screen for the journal: each
// failure goes to standard error, once while its reason stays the same.
Recorder::Listener failures_to_stderr(std::string program);

}  // namespace journal
