// tensiq in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the exercise screen,
// full screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>

#include "application_setup.h"
#include "headless_wayland.h"
#include "tensiq_app.h"

using host::testing::full_screen_on_the_output;
using tensiq::app::TensiqApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        tensiq::app::set_up_application();
        TensiqApp app;
        QSignalSpy ended(&app, &TensiqApp::ended);
        app.start();
        QVERIFY(QTest::qWaitForWindowExposed(&app.rules_screen()));
        QTRY_VERIFY(full_screen_on_the_output(app.rules_screen()));

        // A headless session has no seat that could activate a window; the key goes
        // to the control the student would have the focus on.
        QWidget* go = app.rules_screen().findChild<QWidget*>(QStringLiteral("Command1"));
        QVERIFY(go);
        QTest::keyClick(go, Qt::Key_Return);  // "ПЕРЕЙТИ К ТЕСТУ"
        QVERIFY(QTest::qWaitForWindowExposed(&app.exercise_window()));
        QTRY_VERIFY(full_screen_on_the_output(app.exercise_window()));

        app.exercise_window().close();  // as the window system closes it: the exit question
        QVERIFY(QTest::qWaitForWindowExposed(&app.exit_confirmation()));
        QWidget* yes = app.exit_confirmation().findChild<QWidget*>(QStringLiteral("Command1"));
        QVERIFY(yes);
        QTest::keyClick(yes, Qt::Key_Return);  // "Да"
        QTRY_COMPARE(ended.size(), 1);
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
