#include "screen_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "colours.h"

namespace inermo::app {

ScreenWindow::ScreenWindow(screen::Screen& screen, screen::KeyQueue& keys, QWidget* parent)
    : QWidget(parent),
      screen_(screen),
      keys_(keys),
      origin_(scan_code_origin(QGuiApplication::platformName())) {
    setWindowTitle(QStringLiteral("inermo"));
    setAccessibleName(QStringLiteral("Тест: моменты инерции плоских фигур"));
    setAccessibleDescription(QStringLiteral(
        "Экран теста: задания, рисунки фигур и строка ввода формулы; управление с клавиатуры"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    // Listening first: a change made while the frame is copied is then repainted once more
    // rather than missed.
    screen_.set_change_listener([this](const screen::PixelRect& changed) { note_change(changed); });
    screen_.copy_frame(frame_);
    image_ = frame_image(frame_).convertToFormat(QImage::Format_RGB32);
}

ScreenWindow::~ScreenWindow() {
    // From here on no notice reaches this window; calls already queued die with it.
    screen_.set_change_listener({});
}

QRect ScreenWindow::picture_area(QSize window) {
    int width = window.width();
    int height = width * 3 / 4;
    if (height > window.height()) {
        height = window.height();
        width = height * 4 / 3;
    }
    return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
}

QImage ScreenWindow::frame_image(const screen::Frame& frame) {
    QImage image(frame.pixels.data(), screen::kWidth, screen::kHeight, screen::kWidth,
                 QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (std::uint32_t rgb : screen::kPaletteRgb) colours.append(0xFF000000U | rgb);
    image.setColorTable(colours);
    return image.copy();  // owns its pixels beyond the frame's life
}

QRectF ScreenWindow::widget_area(const QRectF& pixels) const {
    const QRect area = picture_area(size());
    const double sx = double(area.width()) / screen::kWidth;
    const double sy = double(area.height()) / screen::kHeight;
    return {area.x() + pixels.x() * sx, area.y() + pixels.y() * sy, pixels.width() * sx,
            pixels.height() * sy};
}

void ScreenWindow::note_change(const screen::PixelRect& changed) {
    std::lock_guard lock(noted_mutex_);
    if (noted_any_) {
        noted_.x1 = std::min(noted_.x1, changed.x1);
        noted_.y1 = std::min(noted_.y1, changed.y1);
        noted_.x2 = std::max(noted_.x2, changed.x2);
        noted_.y2 = std::max(noted_.y2, changed.y2);
        return;
    }
    noted_any_ = true;
    noted_ = changed;
    QMetaObject::invokeMethod(this, &ScreenWindow::take_changes, Qt::QueuedConnection);
}

void ScreenWindow::take_changes() {
    screen::PixelRect r;
    {
        std::lock_guard lock(noted_mutex_);
        if (!noted_any_) return;
        noted_any_ = false;
        r = noted_;
    }
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, screen::kWidth - 1);
    r.y2 = std::min(r.y2, screen::kHeight - 1);
    if (r.x1 > r.x2 || r.y1 > r.y2) return;
    screen_.copy_region(r, frame_);
    for (int y = r.y1; y <= r.y2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = r.x1; x <= r.x2; ++x) {
            const auto index = frame_.pixels[std::size_t(y * screen::kWidth + x)];
            line[x] = 0xFF000000U | screen::kPaletteRgb[index & 0x0F];
        }
    }
    const QRect pixels(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2));
    update(widget_area(pixels).toAlignedRect().adjusted(-1, -1, 1, 1));
    emit screen_changed(pixels);
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = picture_area(size());
    if (!area.contains(event->rect())) painter.fillRect(event->rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The screen pixels under the exposed area, drawn at their exact place.
    const double sx = double(area.width()) / screen::kWidth;
    const double sy = double(area.height()) / screen::kHeight;
    const QRect exposed = event->rect().intersected(area);
    if (exposed.isEmpty()) return;
    const int x1 = std::max(0, int(std::floor((exposed.left() - area.x()) / sx)) - 1);
    const int y1 = std::max(0, int(std::floor((exposed.top() - area.y()) / sy)) - 1);
    const int x2 =
        std::min(screen::kWidth - 1, int(std::ceil((exposed.right() + 1 - area.x()) / sx)));
    const int y2 =
        std::min(screen::kHeight - 1, int(std::ceil((exposed.bottom() + 1 - area.y()) / sy)));
    const QRectF source(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    painter.drawImage(widget_area(source), image_, source);
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    const screen::Key key = key_for_press(event->key(), event->modifiers(), event->text(),
                                          event->nativeScanCode(), origin_);
    if (key.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    keys_.push(key);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // No further keys: the waiting test program unwinds and the application ends.
    keys_.close();
    event->accept();
}

}  // namespace inermo::app
