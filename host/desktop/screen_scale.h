// Drawing a screen designed in pixels for a small display (800 × 600) as large as
// today's display allows, once for the whole program.
//
// How a program uses it, in main():
//
//   QApplication app(argc, argv);
//   host::scale_design_to_screen(QSize(800, 600));   // before any window exists
//   ... build and show the screens as designed ...
//
// Afterwards every widget, layout, font and painter keeps the design's own pixel
// numbers: the factor is Qt's high-DPI scale (the device pixel ratio), so text is
// drawn with fonts of the scaled size and lines and pictures are scaled once, at
// the screen. A screen fills the display by covering it (host::show_full_screen or
// show_filling_screen) and centring its design there, as it does at 800 × 600.
// A picture that should stay sharp carries pixels at twice its size with a device
// pixel ratio of 2.
//
// The factor: the largest in steps of 0.25 at which the design fits the screen in
// the desktop's device-independent pixels (so a desktop that already scales, by
// Xft.dpi, QT_SCALE_FACTOR or a Wayland output scale, is kept and not multiplied),
// at least 1; `scale = …` in mechanics-course/suite.conf or MECHANICS_COURSE_SCALE
// overrides it (see suite_config.h). Warnings about the setting go to stderr.
// At a fractional factor the application's style is wrapped so that QFrame
// boxes and panels keep all four edges (frame_drawing.h): call it after
// QApplication::setStyle.
#pragma once

#include <QSize>

namespace host {

// Which part of the screen the program's windows take.
enum class ScreenArea {
    whole,      // full-screen windows (show_full_screen)
    available,  // maximised windows, beside the desktop's panels (show_filling_screen)
};

// Chooses and applies the factor for the primary screen; returns it (1: nothing
// changed). Call once, after the QApplication and before the first window.
double scale_design_to_screen(QSize design, ScreenArea area = ScreenArea::whole);

}  // namespace host
