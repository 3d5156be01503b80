#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <mutex>
#include <optional>

#include "key_mapping.h"
#include "nearest_scaling.h"
#include "screen.h"

namespace inermo::app {

// Shows the emulated screen, scaled to the largest 4:3 area of the window without smoothing,
// and feeds the key presses into the key queue. The screen tells the window what it changed;
// only that part is copied and repainted, and an unchanged screen costs nothing.
class ScreenWindow : public QWidget {
    Q_OBJECT

  public:
    ScreenWindow(screen::Screen& screen, screen::KeyQueue& keys, QWidget* parent = nullptr);
    ~ScreenWindow() override;

    // The 4:3 area of a window of this size that the screen is drawn into.
    static QRect picture_area(QSize window);
    // The part of `area` (a picture area) that shows the given screen pixels.
    static QRectF area_of_pixels(QRect area, const QRectF& pixels);
    // The screen pixels a repaint of `exposed` draws: those under it and a margin of one, so
    // that the edges of the exposed part get their whole pixels.
    static QRect pixels_under(QRect area, QRect exposed);
    // Widget area that shows the given screen pixels.
    QRectF widget_area(const QRectF& pixels) const {
        return area_of_pixels(picture_area(size()), pixels);
    }
    // The screen as the window last took it over, in true colour.
    const QImage& picture() {
        convert_stale();
        return image_;
    }

    // The window's thread: copies the noted pixels and repaints their area. Runs on its own
    // when the screen's change notice arrives; called directly, it takes them over at once.
    void take_changes();

  signals:
    // The screen pixels just taken over and scheduled for repainting.
    void screen_changed(QRect pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Any thread: notes the changed pixels; the first note since the last repaint asks the
    // window's thread to take them over.
    void note_change(const screen::PixelRect& changed);
    // Gives the window its accessible name and description. Called once the first frame is up:
    // the first accessible text connects the toolkit to the accessibility bus, which would
    // otherwise hold up the first paint by milliseconds; a screen reader hears of the change.
    void describe();
    // Notes pixels of frame_ that image_ does not show yet; they are converted when looked at.
    // The window draws straight from frame_, so image_ is made only when asked for (by the
    // tests, or to draw where the rows cannot be scaled one by one).
    void note_stale(const screen::PixelRect& r);
    void convert_stale();
    // Draws the `source` pixels of frame_ into `target` as the painter's unsmoothed scaling of
    // the picture would, but scales each distinct source row once, straight into the painter's
    // device, and copies it to the rows that repeat it; tells the widget pixels it covered.
    // Only where the device is a plain true-colour image (the window's backing store, a grab),
    // widget pixels are device pixels and the paint is clipped to one rectangle; nothing leaves
    // the drawing to the painter.
    std::optional<QRect> draw_by_rows(QPainter& painter, const QRegion& clip, const QRectF& target,
                                      const QRectF& source);
    // The image the painter draws into, where the rows can be written into it directly.
    static QImage* true_colour_device(QPainter& painter);

    screen::Screen& screen_;
    screen::KeyQueue& keys_;
    ScanCodeOrigin origin_;
    screen::Frame frame_{};
    const screen::ByteColours colours_ = screen::byte_colours();
    QImage image_;  // frame_ in true colour, but for the stale pixels; made when first asked for
    std::optional<screen::PixelRect> stale_;
    bool described_ = false;

    std::mutex noted_mutex_;
    bool noted_any_ = false;
    screen::PixelRect noted_{};
};

}  // namespace inermo::app
