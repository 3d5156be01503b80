// The walk every exercise's Wayland test makes through its screens: the rules
// screen maps full screen, Enter on its focused button brings the task screen,
// full screen as well, and the program ends from the exit question.
#pragma once

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include "headless_wayland.h"

namespace host::testing {

// `App` has start(), rules_screen(), exercise_window(), exit_confirmation() and the
// signal ended(); `go` and `yes` find the rules screen's "ПЕРЕЙТИ К ТЕСТУ" and the
// exit question's "Да".
template <class App, class FindGo, class FindYes>
void walk_rules_task_and_exit(App& app, FindGo go_button, FindYes yes_button) {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QSignalSpy ended(&app, &App::ended);
    app.start();
    QVERIFY(QTest::qWaitForWindowExposed(&app.rules_screen()));
    QTRY_VERIFY(full_screen_on_the_output(app.rules_screen()));

    // A headless session has no seat that could activate a window; the key goes
    // to the control the student would have the focus on.
    QWidget* go = go_button(app);
    QVERIFY(go);
    QTest::keyClick(go, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowExposed(&app.exercise_window()));
    QTRY_VERIFY(full_screen_on_the_output(app.exercise_window()));

    app.exercise_window().close();  // as the window system closes it: the exit question
    QVERIFY(QTest::qWaitForWindowExposed(&app.exit_confirmation()));
    QWidget* yes = yes_button(app);
    QVERIFY(yes);
    QTest::keyClick(yes, Qt::Key_Return);
    QTRY_COMPARE(ended.size(), 1);
}

}  // namespace host::testing
