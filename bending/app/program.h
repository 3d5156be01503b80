#pragma once

#include <functional>

namespace epyura::app {

class EpyuraApp;

// The whole program: the application with its set-up, the screens and the
// event loop until the run ends. `before_start` sees the screens before the
// rules screen is shown (the start-up benchmark marks its first paint there).
int run_program(int argc, char** argv,
                const std::function<void(EpyuraApp&)>& before_start = nullptr);

// The application's name, style and fonts, as the screen tests set them up too.
void set_up_application();

}  // namespace epyura::app
