#include "about_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora::app {

void paint_about_background(QPainter& painter, const QRect& area) {
    QLinearGradient sheet(area.topLeft(), area.bottomRight());
    sheet.setColorAt(0, QColor(18, 52, 110));
    sheet.setColorAt(1, QColor(8, 24, 60));
    painter.fillRect(area, sheet);

    // Grid lines as on drawing paper, every tenth one stronger; in proportion to the
    // screen, so that the sheet looks the same at any size.
    const double step = area.width() / 80.0;
    for (int i = 0; i * step <= area.width() || i * step <= area.height(); ++i) {
        painter.setPen(QPen(QColor(120, 160, 220, i % 10 == 0 ? 70 : 25), 1));
        const int at = static_cast<int>(i * step);
        if (at <= area.width())
            painter.drawLine(area.left() + at, area.top(), area.left() + at, area.bottom());
        if (at <= area.height())
            painter.drawLine(area.left(), area.top() + at, area.right(), area.top() + at);
    }
}

void AboutEmblem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(240, 244, 250));
    painter.setPen(QPen(QColor(40, 60, 100), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The wall with its hatching.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(20, 18, 20, 62);
    painter.setPen(QPen(Qt::black, 1));
    for (int y = 18; y < 62; y += 6) painter.drawLine(20, y, 14, y + 6);

    // The beam and its spread load.
    painter.setBrush(QColor(180, 190, 205));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(QRectF(20, 36, 124, 8));
    painter.setPen(QPen(QColor(0, 0, 255), 1.2));
    painter.drawLine(QPointF(24, 16), QPointF(142, 16));
    for (int x = 28; x <= 140; x += 14) {
        painter.drawLine(QPointF(x, 16), QPointF(x, 33));
        painter.drawLine(QPointF(x, 33), QPointF(x - 3, 27));
        painter.drawLine(QPointF(x, 33), QPointF(x + 3, 27));
    }

    // The bending moment grows with the square of the distance from the free end.
    QPainterPath diagram;
    diagram.moveTo(20, 70);
    for (int x = 20; x <= 144; x += 4) {
        const double from_free_end = (144.0 - x) / 124.0;
        diagram.lineTo(x, 70 + 40 * from_free_end * from_free_end);
    }
    diagram.lineTo(144, 70);
    diagram.closeSubpath();
    painter.setPen(QPen(QColor(200, 30, 30), 1.2));
    painter.setBrush(QColor(200, 30, 30, 60));
    painter.drawPath(diagram);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(16, 70, 150, 70);
}

}  // namespace velmora::app
