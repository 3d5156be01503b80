#pragma once

#include <functional>

#include "screen.h"

class QApplication;

namespace inermo::app {

class ScreenWindow;

// Looks on at a run from the window's thread: called once the window is up, before the event
// loop starts. Benchmarks measure the program through it.
using RunObserver =
    std::function<void(ScreenWindow& window, screen::Screen& screen, screen::KeyQueue& keys)>;

// The whole program: the test on a thread of its own, and the full-screen window, made and
// shown while the test draws its title screen and painted once the test waits on it, so that
// the first frame painted is the title. Returns when
// the test has ended or the window was closed.
int run_in_window(QApplication& application, const RunObserver& observer = {});

}  // namespace inermo::app
