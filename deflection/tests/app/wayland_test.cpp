// progib in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the task screen, full
// screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "exercise_wayland_walk.h"
#include "headless_wayland.h"
#include "progib_app.h"
#include "program.h"

using progib::app::ProgibApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        progib::app::set_up_application();
        ProgibApp app;
        host::testing::walk_rules_task_and_exit(
            app,
            [](ProgibApp& started) -> QWidget* {
                return started.rules_screen().findChild<QPushButton*>(QStringLiteral("goToTest"));
            },
            [](ProgibApp& started) -> QWidget* {
                return started.exit_confirmation().yes_button();
            });
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
