#include "full_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace host {
namespace {

bool offscreen() {
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
}

void cover_screen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) window->setGeometry(screen->geometry());
}

// The X server puts a window it makes above its siblings, so a window shown for the first
// time is on top already; raising it then only costs the round trips of the configure
// notice it brings (about four before the first paint). A window shown again keeps its old
// place in the stack and is raised.
void raise_if_shown_before(QWidget* window, bool shown_before) {
    if (shown_before) window->raise();
}

}  // namespace

void show_filling_screen(QWidget* window) {
    const bool shown_before = window->testAttribute(Qt::WA_WState_Created);
    cover_screen(window);
    window->showMaximized();
    if (offscreen()) return;  // the screen tests' platform has no stacking to ask for
    // The keyboard works at once, as far as the window system lets a window ask.
    raise_if_shown_before(window, shown_before);
    window->activateWindow();
}

void show_full_screen(QWidget* window) {
    if (offscreen()) {
        window->show();
        return;
    }
    const bool shown_before = window->testAttribute(Qt::WA_WState_Created);
    cover_screen(window);
    window->showFullScreen();
    raise_if_shown_before(window, shown_before);
    window->activateWindow();
}

}  // namespace host
