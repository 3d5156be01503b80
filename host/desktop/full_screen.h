#pragma once

class QWidget;

namespace host {

// Both set the geometry of the whole screen first: without a window manager a
// request to maximise or to go full screen alone changes nothing.

// A top-level screen filling the display as a maximised window.
void show_filling_screen(QWidget* window);

// A top-level screen covering the whole display, on top and active. On the
// offscreen platform of the screen tests, which has no full-screen state, the
// window is just shown at its own size.
void show_full_screen(QWidget* window);

}  // namespace host
