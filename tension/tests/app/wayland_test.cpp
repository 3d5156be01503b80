// tensiq in a Wayland session of its own (headless weston): the rules screen maps as
// a full-screen surface, Enter on its focused button brings the task screen, full
// screen as well, and the program ends from the exit question.
#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "application_setup.h"
#include "exercise_wayland_walk.h"
#include "headless_wayland.h"
#include "tensiq_app.h"

using tensiq::app::TensiqApp;

class WaylandTest : public QObject {
    Q_OBJECT
  private slots:
    void screensMapFullScreenAndAnswerKeys() {
        tensiq::app::set_up_application();
        TensiqApp app;
        host::testing::walk_rules_task_and_exit(
            app,
            [](TensiqApp& started) -> QWidget* {
                return started.rules_screen().findChild<QWidget*>(QStringLiteral("Command1"));
            },
            [](TensiqApp& started) -> QWidget* {
                return started.exit_confirmation().findChild<QWidget*>(QStringLiteral("Command1"));
            });
    }
};

HOST_WAYLAND_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
