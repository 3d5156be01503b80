// The programs' full-screen windows on an X server with no window manager, as the X
// server sees them: kept out of the task bar at every showing, and on top both when shown
// for the first time (not raised then) and when shown again.
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "full_screen.h"
#include "headless_x11.h"
#include "task_bar.h"

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(),
        xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

std::vector<xcb_atom_t> window_states(QWidget& window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window.winId()),
                         atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
        nullptr);
    std::vector<xcb_atom_t> states;
    if (reply != nullptr) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

bool skips_task_bar_and_pager(QWidget& window) {
    const std::vector<xcb_atom_t> states = window_states(window);
    const auto has = [&](const char* name) {
        return std::find(states.begin(), states.end(), atom(name)) != states.end();
    };
    return has("_NET_WM_STATE_SKIP_TASKBAR") && has("_NET_WM_STATE_SKIP_PAGER");
}

// The screen's top-level windows from the bottom of the stack to its top.
std::vector<xcb_window_t> stack() {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    xcb_query_tree_reply_t* reply =
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root), nullptr);
    std::vector<xcb_window_t> windows;
    if (reply != nullptr) {
        const xcb_window_t* first = xcb_query_tree_children(reply);
        windows.assign(first, first + xcb_query_tree_children_length(reply));
    }
    std::free(reply);
    return windows;
}

bool above(QWidget& upper, QWidget& lower) {
    const std::vector<xcb_window_t> windows = stack();
    const auto place = [&](QWidget& w) {
        return std::find(windows.begin(), windows.end(), static_cast<xcb_window_t>(w.winId())) -
               windows.begin();
    };
    return place(upper) > place(lower);
}

}  // namespace

class X11WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aWindowIsKeptOutOfTheTaskBarAtEveryShowing() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        host::keep_out_of_task_bar(&window);
        host::show_full_screen(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(skips_task_bar_and_pager(window));
        QTRY_VERIFY(window.windowHandle()->windowStates() & Qt::WindowFullScreen);

        window.hide();
        QTRY_VERIFY(!window.windowHandle()->isExposed());
        host::show_full_screen(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(skips_task_bar_and_pager(window));
    }

    // Showing filling the screen and full screen alike: the first showing is on top
    // without a raise, and a window shown again over one shown after it comes on top.
    void aWindowShownComesOnTop_data() {
        QTest::addColumn<bool>("full_screen");
        QTest::newRow("full screen") << true;
        QTest::newRow("filling the screen") << false;
    }
    void aWindowShownComesOnTop() {
        QFETCH(bool, full_screen);
        const auto show = [full_screen](QWidget* w) {
            full_screen ? host::show_full_screen(w) : host::show_filling_screen(w);
        };
        QWidget first;
        QWidget second;
        show(&first);
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        show(&second);
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_VERIFY(above(second, first));

        first.hide();
        QTRY_VERIFY(!first.windowHandle()->isExposed());
        show(&first);
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QTRY_VERIFY(above(first, second));
    }
};

HOST_X11_TEST_MAIN(X11WindowTest)
#include "x11_window_test.moc"
