// inermo as it starts for a user, with its first painted frame (the title screen) marked on
// stderr; it ends right after, so that a runner can time whole starts.
#include <QApplication>

#include "first_paint_mark.h"
#include "screen_window.h"
#include "window_program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::FirstPaintMark mark(true);
    return inermo::app::run_in_window(
        application, [&](inermo::app::ScreenWindow& window, inermo::screen::Screen&,
                         inermo::screen::KeyQueue&) { window.installEventFilter(&mark); });
}
