// Each factor starts this program again as a probe (the factor is fixed for an
// application's life) on an offscreen screen large enough for the design at
// 2.5. The probe shows framed widgets of each kind at every offset and size
// modulo 4, so that their edges fall on each quarter of a device pixel, and
// prints every edge whose outermost device pixels do not carry the frame's
// colour.
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "frame_drawing.h"
#include "screen_scale.h"

namespace {

constexpr char kProbeArgument[] = "--probe";
// These differ from each other and from the white fills, so a device pixel that the frame missed
// cannot pass for part of it.
const QColor kBackground(0, 128, 0);
const QColor kTopLeft(0, 0, 255);
const QColor kBottomRight(255, 0, 0);

// A picture framed by the helper, as the programs' pictures and tables are.
class FramedPicture : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        host::draw_frame(painter, rect(), kTopLeft, kBottomRight);
    }
};

// A widget with the colours its edges must show. The window owns the widget as its child, so the
// pointer holds only while the window lives.
struct Framed {
    const char* kind;
    QWidget* widget;
    QColor top_left;
    QColor bottom_right;
};

// QFrame draws a plain box in WindowText on all four sides, and a sunken panel in Dark at the top
// and left and in Light at the bottom and right. The roles are set to match the colours expected
// in each Framed entry.
QPalette frame_colours(QPalette colours) {
    colours.setColor(QPalette::WindowText, kTopLeft);
    colours.setColor(QPalette::Dark, kTopLeft);
    colours.setColor(QPalette::Light, kBottomRight);
    colours.setColor(QPalette::Window, Qt::white);
    return colours;
}

std::vector<Framed> add_framed_widgets(QWidget* window) {
    std::vector<Framed> framed;
    int cell = 0;
    // One logical pixel more moves an edge by 1.25 device pixels at a factor of 1.25, so four
    // steps in a row meet four different fractions: 0, 0.25, 0.5 and 0.75.
    for (int offset = 0; offset < 4; ++offset) {
        for (int extra = 0; extra < 4; ++extra, ++cell) {
            // The cells form a grid of four columns, one for each extra size, and four rows, one
            // for each offset. Cell 5 has offset 1 and extra 1: it starts at 10 + 190 + 1 = 201
            // across and 10 + 140 + 1 = 151 down, with widgets of 61 × 41. The last cell's widgets
            // end at 716 across and 536 down, inside the 800 × 600 window.
            const QPoint at(10 + cell % 4 * 190 + offset, 10 + cell / 4 * 140 + offset);
            const QSize size(60 + extra, 40 + extra);
            auto* box = new QFrame(window);
            box->setFrameStyle(QFrame::Box | QFrame::Plain);
            box->setPalette(frame_colours(box->palette()));
            box->setGeometry(QRect(at, size));
            framed.push_back({"plain box", box, kTopLeft, kTopLeft});
            auto* panel = new QLabel(QStringLiteral("ш"), window);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setAutoFillBackground(true);
            panel->setPalette(frame_colours(panel->palette()));
            panel->setGeometry(QRect(at + QPoint(70, 0), size));
            framed.push_back({"sunken panel", panel, kTopLeft, kBottomRight});
            auto* picture = new FramedPicture(window);
            picture->setGeometry(QRect(at + QPoint(0, 60), size));
            framed.push_back({"draw_frame", picture, kTopLeft, kBottomRight});
        }
    }
    return framed;
}

// The widget's device pixels: its corners rounded, as Qt clips and fills it.
QRect device_rect(const QWidget* widget, qreal ratio) {
    // QRectF keeps the right edge at x + width, whereas QRect ends one pixel earlier. At a ratio
    // of 1.25 a widget at x 201 with width 61 runs from 251.25 to 327.5, rounded to 251 and 328;
    // less the one pixel taken off below, its device columns are 251 to 327.
    const QRectF logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const QPoint from = (logical.topLeft() * ratio).toPoint();
    const QPoint to = (logical.bottomRight() * ratio).toPoint();
    return QRect(from, to - QPoint(1, 1));
}

// Whether the middle of a row or column of pixels carries the colour.
bool line_has(const QImage& image, QPoint from, QPoint step, int count, const QColor& colour) {
    // The outer fifths are left out because edges of two colours meet at the corners. Of 77
    // pixels, those from 15 to 61 are compared.
    for (int i = count / 5; i < count - count / 5; ++i) {
        if (image.pixelColor(from + i * step) != colour) return false;
    }
    return true;
}

// Returns 2 when the window is never exposed and 0 otherwise, even with edges missing: those are
// reported only through the printed lines, which the parent process compares.
int run_probe(int argc, char** argv) {
    QApplication app(argc, argv);
    // The style has to be in place before the scaling call, which wraps the current style at a
    // fractional factor; a style set afterwards would replace the wrapper.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    host::scale_design_to_screen(QSize(800, 600));
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, kBackground);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    window.resize(800, 600);
    const std::vector<Framed> framed = add_framed_widgets(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    const qreal ratio = window.devicePixelRatio();
    // The backing store holds the device pixels as the window painted them. QWidget::grab() would
    // paint the widgets again into a picture of its own.
    const QImage image = window.backingStore()->handle()->toImage();
    for (const Framed& f : framed) {
        const QRect r = device_rect(f.widget, ratio);
        const struct {
            const char* name;
            bool drawn;
        } edges[] = {
            {"top", line_has(image, r.topLeft(), {1, 0}, r.width(), f.top_left)},
            {"left", line_has(image, r.topLeft(), {0, 1}, r.height(), f.top_left)},
            {"bottom", line_has(image, r.bottomLeft(), {1, 0}, r.width(), f.bottom_right)},
            {"right", line_has(image, r.topRight(), {0, 1}, r.height(), f.bottom_right)},
        };
        for (const auto& edge : edges) {
            if (!edge.drawn) {
                const QRect g = f.widget->geometry();
                // The position and size are the logical ones, so they lead back to the offset and
                // extra size that failed.
                std::printf("%s at %d,%d %dx%d: no %s edge\n", f.kind, g.x(), g.y(), g.width(),
                            g.height(), edge.name);
            }
        }
    }
    // Shows that the factor really took effect. %g writes no trailing zeros, so a ratio of 2 gives
    // "ratio 2".
    std::printf("ratio %g\n", ratio);
    return 0;
}

}  // namespace

class FrameEdgesTest : public QObject {
    Q_OBJECT

  private slots:
    void all_four_edges_data() {
        QTest::addColumn<QString>("factor");
        // The text goes to the probe as its setting and is compared with its output, so a new
        // factor must be written as %g prints it: "2", not "2.0".
        for (const char* factor : {"1", "1.25", "1.5", "1.75", "2", "2.5"}) {
            QTest::newRow(factor) << QString::fromLatin1(factor);
        }
    }

    void all_four_edges() {
        QFETCH(QString, factor);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The design fits 2400 × 1800 up to a factor of 3, so the largest one tested, 2.5, is not
        // lowered to fit.
        file.write(R"({"screens": [{"name": "display", "x": 0, "y": 0,)"
                   R"( "width": 2400, "height": 1800}]})");
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + config);
        // The settings of the machine running the test must not reach the probe: the configuration
        // folders point at the temporary one, and a QT_SCALE_FACTOR left in place would multiply
        // the factor under test.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.path());
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        environment.remove(QStringLiteral("MECHANICS_COURSE_SUITE_CONF"));
        environment.insert(QStringLiteral("MECHANICS_COURSE_SCALE"), factor);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProbeArgument)});
        // A probe that hangs fails the test after a minute.
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        const QString output = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        // A missing edge prints a line ahead of the ratio, so the comparison fails and its message
        // shows what the probe found.
        QCOMPARE(output, QStringLiteral("ratio ") + factor);
    }
};

int main(int argc, char** argv) {
    // Decided before the QApplication below, as the probe makes its own and a process may have
    // only one. Passing 1 as the count hides the probe argument from Qt.
    if (argc > 1 && qstrcmp(argv[1], kProbeArgument) == 0) return run_probe(1, argv);
    QApplication app(argc, argv);
    FrameEdgesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frame_edges_test.moc"
