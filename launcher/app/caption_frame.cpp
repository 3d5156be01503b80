/*
 * Paints a group frame as two outlines, a dark one and a light one shifted by a pixel, then clears
 * a gap in the top line for the caption.
 */
#include "caption_frame.h"

#include <QPainter>

namespace velmora::app {

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {}

void CaptionFrame::set_caption(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line.
    const int line = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // Leaves room for the shifted light copy: at width 100 the dark outline covers pixels 0 to 98
    // and the light one 1 to 99.
    const QRect outer = rect().adjusted(0, line, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
    if (caption_.isEmpty()) return;

    const int text_width = metrics.horizontalAdvance(caption_);
    // A long caption is elided, so that 8 pixels stay free at each side.
    const QRect text_area(8, 0, std::min(text_width + 4, width() - 16), metrics.height());
    painter.fillRect(text_area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text_area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(caption_, Qt::ElideRight, text_area.width() - 2));
}

}  // namespace velmora::app
