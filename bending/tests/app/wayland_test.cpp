// epyura in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the task screen, full
// screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "epyura_app.h"
#include "exercise_wayland_walk.h"
#include "headless_wayland.h"
#include "program.h"

using epyura::app::EpyuraApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        epyura::app::set_up_application();
        EpyuraApp app;
        host::testing::walk_rules_task_and_exit(
            app,
            [](EpyuraApp& started) -> QWidget* {
                return started.rules_screen().go_to_test_button();
            },
            [](EpyuraApp& started) -> QWidget* {
                return started.exit_confirmation().yes_button();
            });
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
