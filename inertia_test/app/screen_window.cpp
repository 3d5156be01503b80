#include "screen_window.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "colours.h"
#include "nearest_scaling.h"

namespace inermo::app {

namespace {

// A cursor of no pixels, made from bitmaps: the named blank cursor makes the toolkit search the
// cursor theme's files for it first, which costs more than the first paint of the screen.
QCursor blank_cursor() {
    QBitmap empty(16, 16);
    empty.fill(Qt::color0);
    return QCursor(empty, empty);
}

}  // namespace

ScreenWindow::ScreenWindow(screen::Screen& screen, screen::KeyQueue& keys, QWidget* parent)
    : QWidget(parent),
      screen_(screen),
      keys_(keys),
      origin_(scan_code_origin(QGuiApplication::platformName())) {
    setWindowTitle(QStringLiteral("inermo"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(blank_cursor());
    // Listening first: a change made while the frame is copied is then repainted once more
    // rather than missed.
    screen_.set_change_listener([this](const screen::PixelRect& changed) { note_change(changed); });
    screen_.copy_frame(frame_);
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

QRectF ScreenWindow::area_of_pixels(QRect area, const QRectF& pixels) {
    const double sx = double(area.width()) / screen::kWidth;
    const double sy = double(area.height()) / screen::kHeight;
    return {area.x() + pixels.x() * sx, area.y() + pixels.y() * sy, pixels.width() * sx,
            pixels.height() * sy};
}

QRect ScreenWindow::pixels_under(QRect area, QRect exposed) {
    exposed = exposed.intersected(area);
    if (exposed.isEmpty()) return {};
    const double sx = double(area.width()) / screen::kWidth;
    const double sy = double(area.height()) / screen::kHeight;
    const int x1 = std::max(0, int(std::floor((exposed.left() - area.x()) / sx)) - 1);
    const int y1 = std::max(0, int(std::floor((exposed.top() - area.y()) / sy)) - 1);
    const int x2 =
        std::min(screen::kWidth - 1, int(std::ceil((exposed.right() + 1 - area.x()) / sx)));
    const int y2 =
        std::min(screen::kHeight - 1, int(std::ceil((exposed.bottom() + 1 - area.y()) / sy)));
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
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
    note_stale(r);
    const QRect pixels(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2));
    update(widget_area(pixels).toAlignedRect().adjusted(-1, -1, 1, 1));
    emit screen_changed(pixels);
}

void ScreenWindow::note_stale(const screen::PixelRect& r) {
    if (image_.isNull()) return;  // made from all of frame_ when asked for
    if (!stale_) {
        stale_ = r;
        return;
    }
    stale_->x1 = std::min(stale_->x1, r.x1);
    stale_->y1 = std::min(stale_->y1, r.y1);
    stale_->x2 = std::max(stale_->x2, r.x2);
    stale_->y2 = std::max(stale_->y2, r.y2);
}

void ScreenWindow::convert_stale() {
    if (image_.isNull()) {
        image_ = QImage(screen::kWidth, screen::kHeight, QImage::Format_RGB32);
        stale_ = screen::PixelRect{};
    }
    if (!stale_) return;
    const screen::PixelRect r = *stale_;
    stale_.reset();
    const screen::ByteColours& colours = colours_;
    const int x1 = r.x1, x2 = r.x2;
    for (int y = r.y1; y <= r.y2; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y)) + x1;
        const std::uint8_t* index = &frame_.pixels[std::size_t(y * screen::kWidth + x1)];
        const std::uint8_t* const end = index + (x2 - x1 + 1);
        for (; end - index >= 4; index += 4, out += 4) {
            out[0] = colours[index[0]];
            out[1] = colours[index[1]];
            out[2] = colours[index[2]];
            out[3] = colours[index[3]];
        }
        for (; index != end; ++index, ++out) *out = colours[*index];
    }
}

std::optional<QRect> ScreenWindow::draw_by_rows(QPainter& painter, const QRegion& clip,
                                                const QRectF& target, const QRectF& source) {
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || clip.rectCount() != 1) return std::nullopt;
    const QPoint offset(int(device.dx()), int(device.dy()));
    if (offset.x() != device.dx() || offset.y() != device.dy()) return std::nullopt;
    QImage* const device_image = true_colour_device(painter);
    if (device_image == nullptr) return std::nullopt;
    // The target in device pixels, mapped corner by corner as the painter maps it.
    const QPointF top_left = device.map(target.topLeft());
    const QPointF bottom_right =
        device.map(QPointF(target.x() + target.width(), target.y() + target.height()));
    const QRect clip_rect = clip.boundingRect().intersected(rect()).translated(offset).intersected(
        device_image->rect());
    const screen::NearestScaling scaling = screen::nearest_scaling(
        {top_left.x(), top_left.y(), bottom_right.x(), bottom_right.y()},
        {source.x(), source.y(), source.width(), source.height()},
        {clip_rect.x(), clip_rect.y(), clip_rect.width(), clip_rect.height()}, screen::kWidth,
        screen::kHeight);
    const std::vector<int>& columns = scaling.columns.sources;
    const std::vector<int>& rows = scaling.rows.sources;
    if (columns.empty()) return QRect();
    const int width = int(columns.size());
    const auto row_bytes = std::size_t(width) * sizeof(QRgb);

    // The same screen row again, or a row of the same pixels as the one before (most of a
    // screen is blank rows), is a copy of the line written before.
    int previous = -1;
    const QRgb* previous_line = nullptr;
    const auto write_row = [&](QRgb* line, int source_row) {
        const std::uint8_t* pixels = &frame_.pixels[std::size_t(source_row * screen::kWidth)];
        if (previous >= 0 &&
            (source_row == previous ||
             std::memcmp(pixels, &frame_.pixels[std::size_t(previous * screen::kWidth)],
                         screen::kWidth) == 0)) {
            std::memcpy(line, previous_line, row_bytes);
        } else {
            screen::scale_row(pixels, colours_, columns, line);
        }
        previous = source_row;
        previous_line = line;
    };
    // The painter's own pixels, as it writes them: constBits, for a detaching copy would not be
    // what is shown.
    uchar* const bits = const_cast<uchar*>(device_image->constBits());
    const qsizetype line_bytes = device_image->bytesPerLine();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        uchar* const line = bits + (scaling.rows.first + qsizetype(i)) * line_bytes;
        write_row(reinterpret_cast<QRgb*>(line) + scaling.columns.first, rows[i]);
    }
    return QRect(scaling.columns.first, scaling.rows.first, width, int(rows.size()))
        .translated(-offset);
}

QImage* ScreenWindow::true_colour_device(QPainter& painter) {
    QPaintEngine* const engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return nullptr;
    auto* const image = dynamic_cast<QImage*>(engine->paintDevice());
    if (image == nullptr || image->devicePixelRatio() != 1.0) return nullptr;
    // Formats in which an opaque 0xAARRGGBB pixel is stored as it is.
    const QImage::Format format = image->format();
    // Only these: onto them Qt scales with the sampling nearest_scaling reproduces.
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return nullptr;
    }
    return image;
}

void ScreenWindow::describe() {
    setAccessibleName(QStringLiteral("Тест: моменты инерции плоских фигур"));
    setAccessibleDescription(QStringLiteral(
        "Экран теста: задания, рисунки фигур и строка ввода формулы; управление с клавиатуры"));
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    if (!described_) {
        described_ = true;
        QMetaObject::invokeMethod(this, &ScreenWindow::describe, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = picture_area(size());
    const QRect exposed = event->rect();
    // Black where the exposed part reaches beyond the picture, also under the picture's edge
    // pixels that the scaling leaves out.
    const bool beyond_picture = !area.contains(exposed);
    // The screen pixels under the exposed area, drawn at their exact place.
    const QRect pixels = pixels_under(area, exposed);
    if (pixels.isEmpty()) {
        if (beyond_picture) painter.fillRect(exposed, Qt::black);
        return;
    }
    const QRectF source(pixels);
    const QRectF target = area_of_pixels(area, source);
    if (const std::optional<QRect> covered =
            draw_by_rows(painter, event->region(), target, source)) {
        // Only around what the rows covered: a screen-sized fill costs as much as the copy.
        if (beyond_picture) {
            for (const QRect& bar : QRegion(exposed).subtracted(*covered)) {
                painter.fillRect(bar, Qt::black);
            }
        }
        return;
    }
    if (beyond_picture) painter.fillRect(exposed, Qt::black);
    painter.drawImage(target, picture(), source);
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
