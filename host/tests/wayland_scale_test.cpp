// A 3840 × 2160 Wayland output that the desktop scales by 2 (weston's --scale): the design
// is fitted into what is left, 1920 × 1080 device-independent pixels, so the factor is
// 1.75 and the screens are drawn at 2 × 1.75, not at 2 × 3.5.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "headless_wayland.h"
#include "screen_scale.h"

class WaylandScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void outputScaleIsKeptAndNotMultiplied() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(host::scale_design_to_screen(QSize(800, 600)), 1.75);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 3.5);
    }
};

int main(int argc, char** argv) {
    host::testing::HeadlessWayland session(QSize(1920, 1080), 2);
    if (!session.problem().isEmpty()) {
        std::fprintf(stderr, "no Wayland session: %s\n", qPrintable(session.problem()));
        return 1;
    }
    qunsetenv("MECHANICS_COURSE_SCALE");
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("MECHANICS_COURSE_SUITE_CONF", "/nonexistent/suite.conf");
    QApplication app(argc, argv);
    WaylandScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_scale_test.moc"
