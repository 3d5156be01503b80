#pragma once

#include <functional>

namespace ellipsa::app {

class EllipsaApp;

// The whole program: the application with its set-up, the screens and the event
// loop until the run ends. `before_start` sees the screens before the rules screen
// is shown (the start-up benchmark marks its first paint there).
int run_program(int argc, char** argv,
                const std::function<void(EllipsaApp&)>& before_start = nullptr);

}  // namespace ellipsa::app
