#pragma once

#include <functional>

namespace tensiq::app {

class TensiqApp;

// The whole program: the application with its set-up, the three screens and the
// event loop until the run ends. `before_start` sees the screens before the rules
// screen is shown (the start-up benchmark marks its first paint there), so that
// the program and its benchmark start exactly alike.
int run_program(int argc, char** argv,
                const std::function<void(TensiqApp&)>& before_start = nullptr);

}  // namespace tensiq::app
