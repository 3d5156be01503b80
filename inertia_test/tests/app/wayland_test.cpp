// inermo in a Wayland session of its own (headless weston): the whole program's window
// maps as a full-screen surface, a key moves the test on from its title, and closing
// the window ends the run.
#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "headless_wayland.h"
#include "screen_window.h"
#include "window_program.h"

using inermo::app::ScreenWindow;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void windowMapsFullScreenAndAnswersAKey() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        bool full_screen = false;
        bool answered = false;
        const int status = inermo::app::run_in_window(
            *qApp,
            [&](ScreenWindow& window, inermo::screen::Screen& screen, inermo::screen::KeyQueue&) {
                if (!QTest::qWaitForWindowExposed(&window)) return;
                const QSize output = window.screen()->geometry().size();
                full_screen = QTest::qWaitFor([&] {
                    return (window.windowHandle()->windowStates() & Qt::WindowFullScreen) &&
                           window.size() == output;
                });
                const std::string title = screen.text_dump();
                QTest::keyClick(&window, Qt::Key_Return);
                answered = QTest::qWaitFor([&] { return screen.text_dump() != title; });
                window.close();
            });
        QCOMPARE(status, 0);
        QVERIFY(full_screen);
        QVERIFY(answered);
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
