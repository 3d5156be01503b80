// Each case starts this program again as a probe with a screen of its own on
// the offscreen platform (a QApplication's screen is fixed for its life) and
// reads back the factor the probe chose and the device pixel ratio in force.
#include "screen_scale.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

constexpr char kProbeArgument[] = "--probe";

// Prints "factor device-pixel-ratio logical-width logical-height".
int run_probe(int argc, char** argv) {
    QApplication app(argc, argv);
    const double factor = host::scale_design_to_screen(QSize(800, 600));
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::printf("%g %g %d %d\n", factor, screen->devicePixelRatio(), screen->geometry().width(),
                screen->geometry().height());
    return 0;
}

}  // namespace

class ScreenScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void factor_and_desktop_scaling_data();
    void factor_and_desktop_scaling();
};

// One display and desktop each; the environment strings are empty when unset.
struct DisplayCase {
    const char* name;
    QSize pixels;
    int logical_dpi;             // the platform's DPI, as X11 reports Xft.dpi
    const char* screen_factors;  // QT_SCREEN_SCALE_FACTORS, a per-screen ratio
    const char* qt_scale_factor;
    const char* setting;  // MECHANICS_COURSE_SCALE
    double factor;        // the one chosen
    double ratio;         // the device pixel ratio in force
};

constexpr DisplayCase kDisplayCases[] = {
    {"design size", {800, 600}, 96, "", "", "", 1.0, 1.0},
    {"full hd", {1920, 1080}, 96, "", "", "", 1.75, 1.75},
    {"uhd", {3840, 2160}, 96, "", "", "", 3.5, 3.5},
    // A desktop that scales by 2 leaves 1920 × 1080 to fit: 2 × 1.75, not 2 × 3.5.
    {"uhd, Xft.dpi 192", {3840, 2160}, 192, "", "", "", 1.75, 3.5},
    {"uhd, screen factor 2", {3840, 2160}, 96, "2", "", "", 1.75, 3.5},
    {"uhd, QT_SCALE_FACTOR 2", {3840, 2160}, 96, "", "2", "", 1.75, 3.5},
    // The setting overrides the fitting factor (the pixel-exact tests use 1),
    // but never beyond what fits.
    {"full hd, scale 1", {1920, 1080}, 96, "", "", "1", 1.0, 1.0},
    {"full hd, scale 1.5", {1920, 1080}, 96, "", "", "1.5", 1.5, 1.5},
    {"full hd, scale 3", {1920, 1080}, 96, "", "", "3", 1.75, 1.75},
};

void ScreenScaleTest::factor_and_desktop_scaling_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("logical_dpi");
    QTest::addColumn<QString>("screen_factors");
    QTest::addColumn<QString>("qt_scale_factor");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("ratio");
    for (const DisplayCase& row : kDisplayCases) {
        QTest::newRow(row.name) << row.pixels << row.logical_dpi
                                << QString::fromLatin1(row.screen_factors)
                                << QString::fromLatin1(row.qt_scale_factor)
                                << QString::fromLatin1(row.setting) << row.factor << row.ratio;
    }
}

void ScreenScaleTest::factor_and_desktop_scaling() {
    QFETCH(QSize, pixels);
    QFETCH(int, logical_dpi);
    QFETCH(QString, screen_factors);
    QFETCH(QString, qt_scale_factor);
    QFETCH(QString, setting);
    QFETCH(double, factor);
    QFETCH(double, ratio);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"probe\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": %3, "
                              "\"logicalBaseDpi\": 96}]}")
                   .arg(pixels.width())
                   .arg(pixels.height())
                   .arg(logical_dpi)
                   .toUtf8());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!qt_scale_factor.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), qt_scale_factor);
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    if (!screen_factors.isEmpty())
        environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), screen_factors);
    environment.remove(QStringLiteral("MECHANICS_COURSE_SCALE"));
    if (!setting.isEmpty()) environment.insert(QStringLiteral("MECHANICS_COURSE_SCALE"), setting);
    // No configuration file of the machine's may take part.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.path());

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProbeArgument)});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList answer =
        QString::fromLocal8Bit(probe.readAllStandardOutput()).simplified().split(u' ');
    QCOMPARE(answer.size(), 4);
    QCOMPARE(answer[0].toDouble(), factor);
    QCOMPARE(answer[1].toDouble(), ratio);
    // The design, enlarged, still fits the screen's device-independent pixels.
    QVERIFY2(answer[3].toInt() >= 600, qPrintable(answer.join(u' ')));
}

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], kProbeArgument) == 0) return run_probe(argc, argv);
    QCoreApplication app(argc, argv);
    ScreenScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_scale_test.moc"
