#pragma once

#include <functional>

namespace progib::app {

class ProgibApp;

// The whole program: the application, its screens and the event loop until the
// run ends. `before_start` sees the screens before the rules screen is shown
// (the start-up benchmark marks its first paint there).
int run_program(int argc, char** argv,
                const std::function<void(ProgibApp&)>& before_start = nullptr);

// What the program sets up before its screens: names, style, that closing a
// window never ends it (the run decides that).
void set_up_application();

}  // namespace progib::app
