#include "screen_window.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

#include "key_mapping.h"
#include "png_writer.h"
#include "screen.h"
#include "test_driver.h"
#include "window_program.h"

using inermo::app::key_for_press;
using inermo::app::ScanCodeOrigin;
using inermo::app::ScreenWindow;
namespace key = inermo::screen::key;

Q_DECLARE_METATYPE(inermo::app::ScanCodeOrigin)

class ScreenWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void maps_keys_data();
    void maps_keys();
    void keeps_four_to_three_data();
    void keeps_four_to_three();
    void scales_without_smoothing();
    void hides_the_pointer();
    void is_described_once_shown();
    void forwards_key_presses();
    void test_ends_on_esc_and_window_close();
    void repaints_only_what_the_screen_changed();
    void follows_changes_made_by_the_test_thread();
    void first_frame_shows_the_title();
    void replay_pictures_are_valid_png();
};

void ScreenWindowTest::maps_keys_data() {
    QTest::addColumn<int>("qt_key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("native_scan_code");
    QTest::addColumn<ScanCodeOrigin>("origin");
    QTest::addColumn<QByteArray>("expected");

    const auto ext = [](unsigned char scan) { return QByteArray(key::extended(scan).c_str(), 2); };
    const auto chr = [](char c) { return QByteArray(1, c); };
    const int none = Qt::NoModifier;
    const auto xkb = ScanCodeOrigin::kXkb;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 22U << xkb << chr(8);
    QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 36U << xkb << chr(13);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << none << "\r" << 104U << xkb << chr(13);
    QTest::newRow("esc") << int(Qt::Key_Escape) << none << "\x1b" << 9U << xkb << chr(27);
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 65U << xkb << chr(32);
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << 110U << xkb << ext(71);
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << 113U << xkb << ext(75);
    QTest::newRow("right") << int(Qt::Key_Right) << none << "" << 114U << xkb << ext(77);
    QTest::newRow("end") << int(Qt::Key_End) << none << "" << 115U << xkb << ext(79);
    QTest::newRow("del") << int(Qt::Key_Delete) << none << "" << 119U << xkb << ext(83);
    QTest::newRow("latin letter") << int(Qt::Key_E) << none << "e" << 26U << xkb << chr('e');
    QTest::newRow("caret") << int(Qt::Key_AsciiCircum) << int(Qt::ShiftModifier) << "^" << 15U
                           << xkb << chr('^');
    // Russian layout: the text is Cyrillic, the physical key decides.
    QTest::newRow("ru a (X11)") << 0x0424 << none << "ф" << 38U << xkb << chr('a');
    QTest::newRow("ru j (X11)") << 0x041E << none << "о" << 44U << xkb << chr('j');
    QTest::newRow("ru b (Windows)")
        << 0x0418 << none << "и" << 0x30U << ScanCodeOrigin::kWindows << chr('b');
    QTest::newRow("ru k is no letter") << 0x041B << none << "л" << 45U << xkb << QByteArray();
    QTest::newRow("ru capital") << 0x0424 << int(Qt::ShiftModifier) << "Ф" << 38U << xkb
                                << QByteArray();
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 38U << xkb
                            << QByteArray();
    // Pasting keys reach the test as nothing: it has no clipboard.
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 55U << xkb
                            << QByteArray();
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << 118U
                                  << xkb << QByteArray();
    QTest::newRow("no scan codes")
        << 0x0424 << none << "ф" << 0U << ScanCodeOrigin::kNone << QByteArray();
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << 50U << xkb
                                 << QByteArray();
}

void ScreenWindowTest::maps_keys() {
    QFETCH(int, qt_key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(quint32, native_scan_code);
    QFETCH(ScanCodeOrigin, origin);
    QFETCH(QByteArray, expected);
    const inermo::screen::Key k =
        key_for_press(qt_key, Qt::KeyboardModifiers(modifiers), text, native_scan_code, origin);
    QCOMPARE(QByteArray(k.data(), int(k.size())), expected);
}

void ScreenWindowTest::keeps_four_to_three_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("area");
    QTest::newRow("5:4 display") << QSize(1280, 1024) << QRect(0, 32, 1280, 960);
    QTest::newRow("16:9 display") << QSize(1920, 1080) << QRect(240, 0, 1440, 1080);
    QTest::newRow("4:3 display") << QSize(1024, 768) << QRect(0, 0, 1024, 768);
}

void ScreenWindowTest::keeps_four_to_three() {
    QFETCH(QSize, window);
    QFETCH(QRect, area);
    QCOMPARE(ScreenWindow::picture_area(window), area);
}

// Every second pixel column of the screen white: smoothing would show blends of grey.
void ScreenWindowTest::scales_without_smoothing() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    for (int x = 0; x < inermo::screen::kWidth; x += 2) {
        screen.line({double(x), 0}, {double(x), 349}, inermo::screen::kWhite);
    }
    screen.filled_box({0, 300}, {639, 349}, inermo::screen::kBlue);
    ScreenWindow window(screen, keys);
    window.resize(1000, 600);  // 800 x 600 picture between two black bars
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y) & 0xFFFFFFU);
    }
    QCOMPARE(colours, (QSet<QRgb>{0x000000, 0xFFFFFF, 0x0000AA}));
    QCOMPARE(shot.pixel(50, 300) & 0xFFFFFFU, 0x000000U);   // left bar
    QCOMPARE(shot.pixel(500, 590) & 0xFFFFFFU, 0x0000AAU);  // bottom band of the screen
    QCOMPARE(shot.pixel(100, 10) & 0xFFFFFFU, 0xFFFFFFU);   // screen column 0
    QCOMPARE(shot.pixel(102, 10) & 0xFFFFFFU, 0x000000U);   // screen column 1
}

// The pointer has no use in a keyboard test: over the window it shows no pixel.
void ScreenWindowTest::hides_the_pointer() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    const ScreenWindow window(screen, keys);
    const QCursor cursor = window.cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
    QVERIFY(!mask.isNull());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) QCOMPARE(mask.pixelIndex(x, y), 0);
    }
}

// A screen reader finds the window by a Russian name and description once it is up.
void ScreenWindowTest::is_described_once_shown() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    ScreenWindow window(screen, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.accessibleName(), QStringLiteral("Тест: моменты инерции плоских фигур"));
    QVERIFY(window.accessibleDescription().contains(QStringLiteral("клавиатуры")));
}

void ScreenWindowTest::forwards_key_presses() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    ScreenWindow window(screen, keys);
    QTest::keyClick(&window, Qt::Key_Enter);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, 'a');
    QTest::keyClick(&window, Qt::Key_F1);  // no use to the test
    QCOMPARE(QByteArray::fromStdString(keys.poll()), QByteArray("\r"));
    QCOMPARE(QByteArray::fromStdString(keys.poll()),
             QByteArray::fromStdString(key::extended(key::kScanLeft)));
    QCOMPARE(QByteArray::fromStdString(keys.poll()), QByteArray("a"));
    QVERIFY(keys.poll().empty());
}

namespace {

// The test program on a thread of its own. However the test case leaves (a failed check
// returns early), the keys are closed and the thread is joined, so the program unwinds and no
// joinable thread is left to abort the test binary.
class TestThread {
  public:
    TestThread(inermo::screen::Screen& screen, inermo::screen::KeyQueue& keys)
        : keys_(keys),
          thread_([this, &screen] { end_ = int(inermo::run_test(screen, keys_).end); }) {}
    TestThread(const TestThread&) = delete;
    TestThread& operator=(const TestThread&) = delete;
    ~TestThread() {
        keys_.close();
        if (thread_.joinable()) thread_.join();
    }
    int end() const { return end_.load(); }

  private:
    inermo::screen::KeyQueue& keys_;
    std::atomic<int> end_{-1};
    std::thread thread_;
};

// Collects the areas of the paint events a widget receives.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
    QRegion region;
    int count = 0;
};

// Looks at the first paint a window receives, then closes the window.
class FirstPaint : public QObject {
  public:
    void watch(ScreenWindow* window) {
        window_ = window;
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // "ТЕСТ" at row 8, column 39: the top bar of its first letter is white.
            title_shown =
                (window_->picture().pixel(38 * 8 + 2, 7 * 14 + 3) & 0xFFFFFFU) == 0xFFFFFFU;
            QTimer::singleShot(0, window_, &QWidget::close);
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
    bool title_shown = false;

  private:
    ScreenWindow* window_ = nullptr;
};

// Delivers every event already posted (repaint requests, the screen's queued change
// reports): what is still to be painted is painted now, so a count taken afterwards holds.
void deliver_posted_events() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A window that nothing wakes up while the screen stays as it is: no timer of its own.
bool has_no_timer(QObject& window) {
    if (!QAbstractEventDispatcher::instance()->registeredTimers(&window).isEmpty()) return false;
    for (QObject* child : window.findChildren<QObject*>()) {
        if (!QAbstractEventDispatcher::instance()->registeredTimers(child).isEmpty()) return false;
    }
    return true;
}

QRgb shown_at(ScreenWindow& window, QPoint screen_pixel) {
    const QPointF centre = window.widget_area(QRectF(screen_pixel, QSizeF(1, 1))).center();
    return window.grab().toImage().pixel(centre.toPoint()) & 0xFFFFFFU;
}

}  // namespace

// The test runs on its own thread; Esc on the title screen ends it, and so does closing the
// window while it waits.
void ScreenWindowTest::test_ends_on_esc_and_window_close() {
    for (const bool by_closing : {false, true}) {
        inermo::screen::KeyQueue keys;
        const inermo::screen::FixedClock clock(0);
        inermo::screen::Screen screen(keys, clock);
        ScreenWindow window(screen, keys);
        window.show();
        TestThread test(screen, keys);
        QTRY_VERIFY(screen.text_row(8).find("ТЕСТ") != std::string::npos);
        if (by_closing) {
            window.close();
        } else {
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        QTRY_VERIFY(test.end() >= 0);
        QCOMPARE(test.end(),
                 int(by_closing ? inermo::RunEnd::kInputClosed : inermo::RunEnd::kEscape));
    }
}

// A change repaints the window's area of the changed pixels and no more; while nothing
// changes, nothing is painted.
void ScreenWindowTest::repaints_only_what_the_screen_changed() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    ScreenWindow window(screen, keys);
    window.resize(1280, 960);  // 2 window pixels per screen pixel across, 2.74 down
    PaintLog first(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(first.count > 0);
    deliver_posted_events();
    PaintLog log(&window);

    // Nothing is waiting to be painted, and no timer can ask for a paint later.
    deliver_posted_events();
    QCOMPARE(log.count, 0);
    QVERIFY(has_no_timer(window));

    QSignalSpy changed(&window, &ScreenWindow::screen_changed);
    screen.filled_box({100, 50}, {109, 59}, inermo::screen::kLightRed);
    QTRY_COMPARE(log.count, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toRect(), QRect(100, 50, 10, 10));
    const QRect painted = log.region.boundingRect();
    const QRect shown = window.widget_area(QRectF(100, 50, 10, 10)).toAlignedRect();
    QVERIFY2(painted.contains(shown), "the changed pixels are repainted");
    QVERIFY2(painted.width() <= shown.width() + 4 && painted.height() <= shown.height() + 4,
             "and only about them");
    QCOMPARE(shown_at(window, {105, 55}), 0xFF5555U);
    QCOMPARE(shown_at(window, {111, 55}), 0x000000U);

    // Drawing what is already there changes nothing and paints nothing.
    log.count = 0;
    screen.filled_box({100, 50}, {109, 59}, inermo::screen::kLightRed);
    deliver_posted_events();
    QCOMPARE(log.count, 0);
    QCOMPARE(changed.count(), 1);
}

// The changes of the test thread reach the window: the title, then a typed character in the
// formula line of task 1, each as a repaint of its own rows only.
void ScreenWindowTest::follows_changes_made_by_the_test_thread() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    ScreenWindow window(screen, keys);
    window.resize(640, 350);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(&window, &ScreenWindow::screen_changed);
    TestThread test(screen, keys);
    QTRY_VERIFY(screen.text_row(8).find("ТЕСТ") != std::string::npos);
    // "ТЕСТ" at row 8, column 39: the white of its first letter's top bar.
    QTRY_COMPARE(window.picture().pixel(38 * 8 + 2, 7 * 14 + 3) & 0xFFFFFFU, 0xFFFFFFU);

    keys.push(inermo::screen::key::character(' '));
    QTRY_VERIFY(screen.text_row(20).find("Jz=") != std::string::npos);
    // Until the window shows the "z" of "Jz=" (column 8 of row 20), reports of the task's
    // screen may still come; then the next report is the typed character's.
    const auto jz_shown = [&] {
        for (int y = 19 * 14; y < 20 * 14; ++y) {
            for (int x = 7 * 8; x < 8 * 8; ++x) {
                if ((window.picture().pixel(x, y) & 0xFFFFFFU) != 0) return true;
            }
        }
        return false;
    };
    QTRY_VERIFY(jz_shown());
    deliver_posted_events();
    changed.clear();
    keys.push(inermo::screen::key::character('7'));
    QTRY_VERIFY(screen.text_row(20).find("Jz=7") != std::string::npos);
    QTRY_VERIFY(!changed.isEmpty());
    QRect united;
    for (const QList<QVariant>& signal : changed) united |= signal.at(0).toRect();
    // The formula line (row 20) and the caret row below it, nothing above.
    QVERIFY2(united.top() >= 19 * 14 && united.bottom() < 21 * 14, "only the edited rows");
    // The "7" behind "Jz=" (column 10) shows in the window's picture.
    bool lit = false;
    for (int y = 19 * 14; y < 20 * 14; ++y) {
        for (int x = 9 * 8; x < 10 * 8; ++x) lit |= (window.picture().pixel(x, y) & 0xFFFFFFU) != 0;
    }
    QVERIFY(lit);
}

// The whole program: its window comes up with the title already drawn, so the first paint
// shows it; closing the window then ends the run.
void ScreenWindowTest::first_frame_shows_the_title() {
    FirstPaint first;
    const int status =
        inermo::app::run_in_window(*qApp, [&](ScreenWindow& window, inermo::screen::Screen&,
                                              inermo::screen::KeyQueue&) { first.watch(&window); });
    QCOMPARE(status, 0);
    QVERIFY(first.seen);
    QVERIFY(first.title_shown);
}

void ScreenWindowTest::replay_pictures_are_valid_png() {
    inermo::screen::KeyQueue keys;
    const inermo::screen::FixedClock clock(0);
    inermo::screen::Screen screen(keys, clock);
    screen.circle({320, 175}, 100, inermo::screen::kLightRed);
    screen.flood_fill({320, 175}, inermo::screen::kGreen, inermo::screen::kLightRed);
    const inermo::screen::Frame frame = screen.frame();
    const std::string png = inermo::cli::encode_palette_png(
        inermo::screen::kWidth, inermo::screen::kHeight, frame.pixels, inermo::screen::kPaletteRgb);
    const QImage decoded =
        QImage::fromData(QByteArray::fromRawData(png.data(), qsizetype(png.size())), "PNG");
    QCOMPARE(decoded.size(), QSize(640, 350));
    // The same colours as the window shows for that frame.
    ScreenWindow window(screen, keys);
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), window.picture());
}

QTEST_MAIN(ScreenWindowTest)
#include "screen_window_test.moc"
