// ellipsa in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the task screen, full
// screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "ellipsa_app.h"
#include "exercise_wayland_walk.h"
#include "headless_wayland.h"

using ellipsa::app::EllipsaApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        EllipsaApp app;
        host::testing::walk_rules_task_and_exit(
            app,
            [](EllipsaApp& started) -> QWidget* {
                return started.rules_screen().findChild<QPushButton*>(QStringLiteral("GoToTest"));
            },
            [](EllipsaApp& started) -> QWidget* {
                return started.exit_confirmation().findChild<QPushButton*>(QStringLiteral("Yes"));
            });
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
