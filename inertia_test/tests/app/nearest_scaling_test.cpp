// The window scales its picture row by row on its own; what it shows has to be what the
// toolkit's unsmoothed scaling of the same picture shows, pixel for pixel, on every display size
// and for every repaint.

#include "nearest_scaling.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include "screen.h"
#include "screen_window.h"

using inermo::app::ScreenWindow;
namespace screen = inermo::screen;

namespace {

constexpr QRgb kUntouched = 0xFF123456;

// Every pixel of its own colour: a sample taken one pixel off shows.
QImage distinct_picture() {
    QImage picture(screen::kWidth, screen::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x & 0xFF, ((x >> 8) << 4) | (y >> 8), y & 0xFF));
        }
    }
    return picture;
}

// The toolkit's scaling, as the window drew its picture before it scaled row by row.
// `image` is the device, kept from case to case: a fresh 4K image each time costs more than
// the drawing.
void toolkit_drawing(QImage& image, const QImage& picture, const QRectF& target,
                     const QRectF& source, const QRect& clip) {
    image.fill(kUntouched);
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture, source);
}

void sampled_drawing(QImage& image, const QImage& picture, const QRectF& target,
                     const QRectF& source, const QRect& clip) {
    image.fill(kUntouched);
    const screen::NearestScaling scaling = screen::nearest_scaling(
        {target.x(), target.y(), target.x() + target.width(), target.y() + target.height()},
        {source.x(), source.y(), source.width(), source.height()},
        {clip.x(), clip.y(), clip.width(), clip.height()}, picture.width(), picture.height());
    for (std::size_t r = 0; r < scaling.rows.sources.size(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(scaling.rows.first + int(r))) +
                     scaling.columns.first;
        const auto* row =
            reinterpret_cast<const QRgb*>(picture.constScanLine(scaling.rows.sources[r]));
        for (std::size_t c = 0; c < scaling.columns.sources.size(); ++c) {
            line[c] = row[scaling.columns.sources[c]];
        }
    }
}

// Where two drawings differ first, for the failure message; empty where they match.
QString first_difference(const QImage& expected, const QImage& actual) {
    if (expected == actual) return {};
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                return QStringLiteral("at %1,%2: expected %3, got %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16)
                    .arg(actual.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

// The areas a window of this size repaints: all of it, and what a change of these screen
// pixels asks to repaint, as the window asks.
QList<QRect> repaints(QSize window) {
    const QRect area = ScreenWindow::picture_area(window);
    QList<QRect> changed{{100, 50, 10, 10}, {0, 0, 1, 1},     {639, 349, 1, 1}, {0, 266, 640, 28},
                         {304, 98, 8, 14},  {0, 0, 640, 350}, {637, 0, 3, 350}, {0, 347, 640, 3}};
    QRandomGenerator random(25);
    for (int i = 0; i < 24; ++i) {
        const int x = random.bounded(screen::kWidth), y = random.bounded(screen::kHeight);
        changed.append({x, y, 1 + random.bounded(screen::kWidth - x),
                        1 + random.bounded(screen::kHeight - y)});
    }
    QList<QRect> exposed{QRect(QPoint(0, 0), window)};
    for (const QRect& pixels : changed) {
        exposed.append(ScreenWindow::area_of_pixels(area, QRectF(pixels))
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1)
                           .intersected(QRect(QPoint(0, 0), window)));
    }
    return exposed;
}

// A 16-colour pattern in which no two neighbouring pixels match, across or down.
void draw_pattern(screen::Screen& shown) {
    for (int y = 0; y < screen::kHeight; ++y) {
        for (int x = 0; x < screen::kWidth; ++x) {
            shown.pset({double(x), double(y)}, std::uint8_t((x + 3 * y) % 16));
        }
    }
}

// Text lines between blank rows, and bands of equal rows of another pattern: a screen like
// the test's, whose rows of equal pixels the window copies rather than scales again.
void draw_text_screen(screen::Screen& shown) {
    for (int row = 1; row <= 25; row += 3) {
        shown.locate(row, 1 + row);
        shown.print("ТЕСТ: моменты инерции 1234567890 Jz=a*b^3/12");
    }
    for (int y = 200; y < 260; ++y) {
        for (int x = 0; x < screen::kWidth; ++x) {
            shown.pset({double(x), double(y)}, std::uint8_t((x / 3 + y / 20) % 16));
        }
    }
}

}  // namespace

class NearestScalingTest : public QObject {
    Q_OBJECT

  private slots:
    void samples_as_the_toolkit_does_data();
    void samples_as_the_toolkit_does();
    void leaves_out_what_is_not_covered();
    void window_shows_what_the_toolkit_would_data();
    void window_shows_what_the_toolkit_would();
};

void NearestScalingTest::samples_as_the_toolkit_does_data() {
    QTest::addColumn<QSize>("window");
    // The displays of the lab and of the tests, and shapes whose factors fall between them.
    for (const QSize size :
         {QSize(640, 350),   QSize(800, 600),   QSize(1000, 600),  QSize(1024, 768),
          QSize(1280, 800),  QSize(1280, 960),  QSize(1280, 1024), QSize(1366, 768),
          QSize(1440, 900),  QSize(1600, 900),  QSize(1680, 1050), QSize(1920, 1080),
          QSize(1920, 1200), QSize(2560, 1080), QSize(2560, 1440), QSize(2560, 1600),
          QSize(3440, 1440), QSize(3840, 2160), QSize(1023, 767),  QSize(641, 351)}) {
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
}

// Every repaint the window asks for, at every display size: the same pixels as the toolkit.
void NearestScalingTest::samples_as_the_toolkit_does() {
    QFETCH(QSize, window);
    const QImage picture = distinct_picture();
    const QRect area = ScreenWindow::picture_area(window);
    QImage expected(window, QImage::Format_RGB32);
    QImage actual(window, QImage::Format_RGB32);
    for (const QRect& exposed : repaints(window)) {
        const QRectF source(ScreenWindow::pixels_under(area, exposed));
        if (source.isEmpty()) continue;
        const QRectF target = ScreenWindow::area_of_pixels(area, source);
        toolkit_drawing(expected, picture, target, source, exposed);
        sampled_drawing(actual, picture, target, source, exposed);
        const QString difference = first_difference(expected, actual);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("repaint of %1,%2 %3x%4: %5")
                                                      .arg(exposed.x())
                                                      .arg(exposed.y())
                                                      .arg(exposed.width())
                                                      .arg(exposed.height())
                                                      .arg(difference)));
    }
}

// A clip beside the target, a target of no size and a picture drawn off the device's left and
// top: nothing sampled that the toolkit would not draw.
void NearestScalingTest::leaves_out_what_is_not_covered() {
    const QImage picture = distinct_picture();
    QImage expected(200, 100, QImage::Format_RGB32);
    QImage actual(200, 100, QImage::Format_RGB32);
    struct Case {
        QRectF target;
        QRectF source;
        QRect clip;
    };
    for (const Case& c : {Case{{10, 10, 50, 40}, {0, 0, 20, 10}, {100, 0, 50, 50}},
                          Case{{10, 10, 0.2, 40}, {0, 0, 1, 10}, {0, 0, 200, 100}},
                          Case{{-30.4, -20.6, 150.3, 90.7}, {3, 4, 60, 20}, {0, 0, 200, 100}},
                          Case{{10.5, 20.5, 99.5, 49.5}, {600, 300, 40, 50}, {0, 0, 200, 100}},
                          // The last sample would step past the picture's corner.
                          Case{{0.5, 0.5, 5.75, 5.75}, {630, 340, 10, 10}, {0, 0, 200, 100}}}) {
        toolkit_drawing(expected, picture, c.target, c.source, c.clip);
        sampled_drawing(actual, picture, c.target, c.source, c.clip);
        QCOMPARE(first_difference(expected, actual), QString());
    }
}

void NearestScalingTest::window_shows_what_the_toolkit_would_data() {
    QTest::addColumn<QSize>("window_size");
    QTest::addColumn<bool>("text_screen");
    // A true-colour device gets the rows written straight into it; a 24-bit one, onto which Qt
    // samples otherwise, is left to Qt.
    QTest::addColumn<QImage::Format>("device_format");
    for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080), QSize(1366, 768)}) {
        QTest::addRow("%dx%d pattern", size.width(), size.height())
            << size << false << QImage::Format_RGB32;
        QTest::addRow("%dx%d text", size.width(), size.height())
            << size << true << QImage::Format_RGB32;
    }
    QTest::newRow("1920x1080 pattern, 24-bit")
        << QSize(1920, 1080) << false << QImage::Format_RGB888;
    QTest::newRow("1280x1024 text, 24-bit") << QSize(1280, 1024) << true << QImage::Format_RGB888;
}

// The window's own paint, whole and in part, and a repaint of two separate areas (which the
// window leaves to the toolkit), against the toolkit's scaling of the window's picture.
void NearestScalingTest::window_shows_what_the_toolkit_would() {
    QFETCH(QSize, window_size);
    screen::KeyQueue keys;
    const screen::FixedClock clock(0);
    screen::Screen shown(keys, clock);
    QFETCH(bool, text_screen);
    QFETCH(QImage::Format, device_format);
    if (text_screen) {
        draw_text_screen(shown);
    } else {
        draw_pattern(shown);
    }
    ScreenWindow window(shown, keys);
    window.resize(window_size);
    const QRect area = ScreenWindow::picture_area(window_size);

    QList<QRegion> regions;
    for (const QRect& exposed : repaints(window_size)) regions.append(exposed);
    regions.append(QRegion(100, 100, 40, 40) + QRegion(400, 300, 60, 30));
    // Drawn with an offset, as into a part of a larger device.
    const QPoint shift(7, 5);
    for (const QRegion& region : regions) {
        QImage actual(window_size + QSize(shift.x(), shift.y()), device_format);
        actual.fill(kUntouched);
        window.render(&actual, region.boundingRect().topLeft() + shift, region,
                      QWidget::RenderFlags());

        QImage expected(actual.size(), device_format);
        expected.fill(kUntouched);
        {
            QPainter painter(&expected);
            painter.translate(shift);
            painter.setClipRegion(region);
            const QRect exposed = region.boundingRect();
            if (!area.contains(exposed)) painter.fillRect(exposed, Qt::black);
            const QRectF source(ScreenWindow::pixels_under(area, exposed));
            if (!source.isEmpty()) {
                painter.drawImage(ScreenWindow::area_of_pixels(area, source), window.picture(),
                                  source);
            }
        }
        const QString difference = first_difference(expected, actual);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_MAIN(NearestScalingTest)
#include "nearest_scaling_test.moc"
