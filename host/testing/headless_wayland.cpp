/*
 * Starts weston as a child process in a temporary runtime folder, waits for its socket, and only
 * then points this process's environment at it. A failure leaves its reason in problem_ and
 * returns before that environment is changed, so problem() has to be read before the QApplication
 * is made. The destructor ends the compositor, and a separate check tells whether a widget fills
 * its output.
 */
#include "headless_wayland.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <csignal>

namespace host::testing {
namespace {

constexpr char kSocket[] = "course-test";

}  // namespace

HeadlessWayland::HeadlessWayland(QSize output, int scale) {
    if (!runtime_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    // The runtime folder must be the user's alone, or clients refuse it.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // The compositor gets no display of the session the test was started from.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    weston_.setStandardOutputFile(QProcess::nullDevice());
    // Should the test die before it ends the compositor, the compositor goes too.
    weston_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=headless-backend.so"),
                   QStringLiteral("--width=%1").arg(output.width()),
                   QStringLiteral("--height=%1").arg(output.height()),
                   QStringLiteral("--scale=%1").arg(scale),
                   QStringLiteral("--socket=%1").arg(QLatin1String(kSocket)),
                   QStringLiteral("--idle-time=0"), QStringLiteral("--log=/dev/null")});
    if (!weston_.waitForStarted()) {
        problem_ = QStringLiteral("weston does not start (Debian package weston): ") +
                   weston_.errorString();
        return;
    }
    // Ready once its socket is there; a few hundred milliseconds as a rule.
    const QString socket = runtime_.filePath(QLatin1String(kSocket));
    // A started process is not yet a listening one, so the socket is polled for every 20 ms, for
    // at most 20 seconds.
    const QDeadlineTimer deadline(20000);
    while (!QFile::exists(socket)) {
        if (weston_.state() != QProcess::Running || deadline.hasExpired()) {
            problem_ = QStringLiteral("weston ended or made no socket");
            return;
        }
        QThread::msleep(20);
    }
    // Qt picks its platform and display when the QApplication is made, so these have to be set
    // before it.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", kSocket);
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
}

// Also ends a weston that started but made no socket in time. It is asked to end first and killed
// after five seconds; the temporary folder goes after this body, as its member is destroyed later.
HeadlessWayland::~HeadlessWayland() {
    if (weston_.state() == QProcess::NotRunning) return;
    weston_.terminate();
    if (!weston_.waitForFinished(5000)) weston_.kill();
    weston_.waitForFinished(5000);
}

bool full_screen_on_the_output(const QWidget& screen) {
    // A widget has no window handle until its native window is made; until then the answer is
    // false.
    const QWindow* window = screen.windowHandle();
    return window != nullptr && (window->windowStates() & Qt::WindowFullScreen) &&
           screen.screen() != nullptr && screen.size() == screen.screen()->geometry().size();
}

}  // namespace host::testing
