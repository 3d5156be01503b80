#include "task_bar.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// The offscreen platform answers for X11 too, but without a connection.
xcb_connection_t* x11_connection() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom_named(xcb_connection_t* x, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, length, name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A window manager reads the states a window starts with from its property when the
// window is mapped; Qt adds its own (full screen, modal) to them just before mapping.
void ask_to_skip(QWidget* window) {
    xcb_connection_t* x = x11_connection();
    if (x == nullptr) return;
    const xcb_atom_t skip[] = {atom_named(x, "_NET_WM_STATE_SKIP_TASKBAR"),
                               atom_named(x, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom_named(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(x);
}

// The window manager forgets the states when the window is hidden, so they are asked
// for again before each showing.
class SkipOnShow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            ask_to_skip(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

void keep_out_of_task_bar(QWidget* window) {
    window->installEventFilter(new SkipOnShow(window));
}

}  // namespace host
