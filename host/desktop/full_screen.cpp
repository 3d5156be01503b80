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

}  // namespace

void show_filling_screen(QWidget* window) {
    cover_screen(window);
    window->showMaximized();
    if (offscreen()) return;  // the screen tests' platform has no stacking to ask for
    // The keyboard works at once, as far as the window system lets a window ask.
    window->raise();
    window->activateWindow();
}

void show_full_screen(QWidget* window) {
    if (offscreen()) {
        window->show();
        return;
    }
    cover_screen(window);
    window->showFullScreen();
    window->raise();
    window->activateWindow();
}

}  // namespace host
