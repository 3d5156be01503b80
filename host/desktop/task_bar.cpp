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

// The atoms of the window states, asked for when the window is to be kept out of the task
// bar: by the time it is first shown the answers have come, and reading them costs no
// round trip to the server. Unread answers are let go.
class SkipAtoms {
  public:
    SkipAtoms() : x_(x11_connection()) {
        if (x_ == nullptr) return;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const auto length = static_cast<std::uint16_t>(std::strlen(kNames[i]));
            cookies_[i] = xcb_intern_atom(x_, 0, length, kNames[i]);
        }
        xcb_flush(x_);
        asked_ = true;
    }
    ~SkipAtoms() {
        // Only while the connection is still open.
        if (!asked_ || qGuiApp == nullptr || x11_connection() != x_) return;
        for (const xcb_intern_atom_cookie_t& cookie : cookies_)
            xcb_discard_reply(x_, cookie.sequence);
    }
    SkipAtoms(const SkipAtoms&) = delete;
    SkipAtoms& operator=(const SkipAtoms&) = delete;

    xcb_connection_t* connection() const { return x_; }

    // _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER, _NET_WM_STATE.
    const std::array<xcb_atom_t, 3>& atoms() {
        if (asked_) {
            for (std::size_t i = 0; i < kNames.size(); ++i) {
                xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x_, cookies_[i], nullptr);
                atoms_[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
                std::free(reply);
            }
            asked_ = false;
        }
        return atoms_;
    }

  private:
    static constexpr std::array<const char*, 3> kNames = {
        "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE"};
    xcb_connection_t* x_;
    bool asked_ = false;
    std::array<xcb_intern_atom_cookie_t, 3> cookies_{};
    std::array<xcb_atom_t, 3> atoms_{};
};

// A window manager reads the states a window starts with from its property when the
// window is mapped; Qt adds its own (full screen, modal) to them just before mapping.
void ask_to_skip(QWidget* window, SkipAtoms& names) {
    xcb_connection_t* x = names.connection();
    if (x == nullptr) return;
    const std::array<xcb_atom_t, 3>& atoms = names.atoms();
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
            ask_to_skip(static_cast<QWidget*>(watched), names_);
        }
        return false;
    }

  private:
    SkipAtoms names_;
};

}  // namespace

void keep_out_of_task_bar(QWidget* window) {
    window->installEventFilter(new SkipOnShow(window));
}

}  // namespace host
