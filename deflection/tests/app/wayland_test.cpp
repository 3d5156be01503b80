// progib in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the task screen, full
// screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>

#include "headless_wayland.h"
#include "progib_app.h"
#include "program.h"

using host::testing::full_screen_on_the_output;
using progib::app::ProgibApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        progib::app::set_up_application();
        ProgibApp app;
        QSignalSpy ended(&app, &ProgibApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowExposed(&app.rules_screen()));
        QTRY_VERIFY(full_screen_on_the_output(app.rules_screen()));

        // A headless session has no seat that could activate a window; the key goes
        // to the control the student would have the focus on.
        auto* go = app.rules_screen().findChild<QPushButton*>(QStringLiteral("goToTest"));
        QVERIFY(go);
        QTest::keyClick(go, Qt::Key_Return);  // "ПЕРЕЙТИ К ТЕСТУ"
        QVERIFY(QTest::qWaitForWindowExposed(&app.exercise_window()));
        QTRY_VERIFY(full_screen_on_the_output(app.exercise_window()));

        app.exercise_window().close();  // as the window system closes it: the exit question
        QVERIFY(QTest::qWaitForWindowExposed(&app.exit_confirmation()));
        QPushButton* yes = app.exit_confirmation().yes_button();
        QVERIFY(yes);
        QTest::keyClick(yes, Qt::Key_Return);  // "Да"
        QTRY_COMPARE(ended.size(), 1);
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
