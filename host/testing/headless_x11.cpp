#include "headless_x11.h"

#include <sys/prctl.h>

#include <csignal>

namespace host::testing {

HeadlessX11::HeadlessX11(QSize screen) {
    xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    // Should the test die before it ends the server, the server goes too.
    xvfb_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Xvfb picks a free display and writes its number to the given descriptor, here its
    // standard output, once it accepts clients.
    xvfb_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb_.waitForStarted()) {
        problem_ =
            QStringLiteral("Xvfb does not start (Debian package xvfb): ") + xvfb_.errorString();
        return;
    }
    QByteArray display;
    while (!display.contains('\n')) {
        if (!xvfb_.waitForReadyRead(20000)) {
            problem_ = QStringLiteral("Xvfb ended or gave no display");
            return;
        }
        display += xvfb_.readAllStandardOutput();
    }
    qputenv("DISPLAY", ":" + display.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

HeadlessX11::~HeadlessX11() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(5000)) xvfb_.kill();
    xvfb_.waitForFinished(5000);
}

}  // namespace host::testing
