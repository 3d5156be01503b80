#include "task_bar.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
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

// The atoms of the names, asked for together so that they cost one round trip.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms_named(xcb_connection_t* x,
                                      const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto length = static_cast<std::uint16_t>(std::strlen(names[i]));
        cookies[i] = xcb_intern_atom(x, 0, length, names[i]);
    }
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookies[i], nullptr);
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return atoms;
}

// A window manager reads the states a window starts with from its property when the
// window is mapped; Qt adds its own (full screen, modal) to them just before mapping.
void ask_to_skip(QWidget* window) {
    xcb_connection_t* x = x11_connection();
    if (x == nullptr) return;
    const std::array<xcb_atom_t, 3> atoms = atoms_named<3>(
        x, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE"});
    const xcb_atom_t skip[] = {atoms[0], atoms[1]};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atoms[2], XCB_ATOM_ATOM, 32, 2, skip);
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
