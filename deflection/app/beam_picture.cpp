/*
 * Paints the picture of a beam task from a ready-made BeamDrawing, using its coordinates unscaled.
 * show_drawing stores the drawing and asks for a repaint; paintEvent later draws the beam,
 * supports, loads and labels, then the moment diagram and the deflected axis if their flags are
 * set. The helpers draw with whatever pen, brush and font the painter holds, so paintEvent must
 * set those before calling them.
 */
#include "beam_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "frame_drawing.h"
#include "qt_text.h"
#include "screen_window.h"

namespace progib::app {
namespace {

QPointF at(DrawPoint p) {
    return {p.x, p.y};
}

// The y given is the text's baseline. The width is measured in the painter's current font, so the
// font must be set before the first call or centred and right-aligned labels land off their
// anchor.
void draw_text(QPainter& painter, const DrawText& text) {
    const QString shown = host::qt_text(text.text);
    const int width = painter.fontMetrics().horizontalAdvance(shown);
    double x = text.at.x;
    if (text.anchor == TextAnchor::centre) x -= width / 2.0;
    if (text.anchor == TextAnchor::right) x -= width;
    painter.drawText(QPointF(x, text.at.y), shown);
}

void draw_arrow(QPainter& painter, const DrawArrow& arrow) {
    painter.drawLine(at(arrow.from), at(arrow.to));
    // Screen y grows downwards. An arrow from y 20 to y 60 points down, so dir is -1 and the
    // head's base lies at 52, 8 above the tip; otherwise the base lies 8 below it.
    const double dir = arrow.to.y > arrow.from.y ? -1 : 1;
    QPolygonF head;
    head << at(arrow.to) << QPointF(arrow.to.x - 4, arrow.to.y + dir * 8)
         << QPointF(arrow.to.x + 4, arrow.to.y + dir * 8);
    painter.drawPolygon(head);
}

void draw_support(QPainter& painter, const DrawSupport& support) {
    const QPointF p = at(support.at);
    if (support.kind == SupportKind::clamp) {
        painter.drawLine(QPointF(p.x(), p.y() - 22), QPointF(p.x(), p.y() + 22));
        // Eight hatching strokes, starting at -22, -16 and so on to 20, each running 6 left and 6
        // down from the wall line.
        for (int i = -22; i < 22; i += 6) {
            painter.drawLine(QPointF(p.x(), p.y() + i), QPointF(p.x() - 6, p.y() + i + 6));
        }
        return;
    }
    QPolygonF triangle;
    triangle << p << QPointF(p.x() - 8, p.y() + 14) << QPointF(p.x() + 8, p.y() + 14);
    painter.drawPolygon(triangle);
    // The roller's circles are centred 16.5 below the point with radius 2.5, so they span 14 to
    // 19: they touch the triangle's base above and the ground line below. Without them the ground
    // line lies on the triangle's base.
    const double ground = p.y() + (support.kind == SupportKind::roller ? 19 : 14);
    if (support.kind == SupportKind::roller) {
        painter.drawEllipse(QPointF(p.x() - 4, p.y() + 16.5), 2.5, 2.5);
        painter.drawEllipse(QPointF(p.x() + 4, p.y() + 16.5), 2.5, 2.5);
    }
    painter.drawLine(QPointF(p.x() - 12, ground), QPointF(p.x() + 12, ground));
}

}  // namespace

BeamPicture::BeamPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("beamPicture"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void BeamPicture::show_drawing(std::optional<BeamDrawing> drawing) {
    drawing_ = std::move(drawing);
    // update() only schedules the paint, so the drawing has to be kept in the widget until then.
    update();
}

void BeamPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    host::draw_frame(painter, rect(), Qt::black);
    // Without a drawing the white background and the frame are the whole picture.
    if (!drawing_) return;
    const BeamDrawing& d = *drawing_;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(design_font(7.5, false));

    // The beam, its supports and loads.
    painter.setPen(QPen(kBeamColour, 3));
    painter.drawLine(QPointF(d.left, d.beam_y), QPointF(d.right, d.beam_y));
    painter.setPen(QPen(kBeamColour, 1));
    // Supports are filled white and outlined in the beam's colour; the brush turns to the load
    // colour below so that arrow heads come out solid.
    painter.setBrush(Qt::white);
    for (const DrawSupport& support : d.supports) draw_support(painter, support);
    painter.setPen(QPen(kLoadColour, 1.5));
    painter.setBrush(kLoadColour);
    for (const DrawArrow& arrow : d.arrows) draw_arrow(painter, arrow);
    if (d.load_top.size() == 2) painter.drawLine(at(d.load_top[0]), at(d.load_top[1]));
    painter.setBrush(Qt::NoBrush);
    for (const DrawCouple& couple : d.couples) {
        // drawArc takes sixteenths of a degree, counted counterclockwise from three o'clock: the
        // arc starts at 20 degrees and spans 140, ending at 160.
        const QRectF box(couple.centre.x - couple.radius, couple.centre.y - couple.radius,
                         2 * couple.radius, 2 * couple.radius);
        // An arc over the top with its head showing the sense.
        painter.drawArc(box, 20 * 16, 140 * 16);
        // Over the top, clockwise motion ends on the right. With centre (100, 50) and radius 12
        // the tip is at (111, 45), and its two strokes rise to (107, 39) and (115, 39), so the
        // head points down.
        const double head_x = couple.clockwise ? box.right() - 1 : box.left() + 1;
        const double head_y = couple.centre.y - 5;
        painter.drawLine(QPointF(head_x, head_y), QPointF(head_x - 4, head_y - 6));
        painter.drawLine(QPointF(head_x, head_y), QPointF(head_x + 4, head_y - 6));
    }
    painter.setPen(Qt::black);
    for (const DrawText& label : d.labels) draw_text(painter, label);

    if (d.moment_shown) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(d.left, d.moment_base_y), QPointF(d.right, d.moment_base_y));
        QPolygonF outline;
        for (const DrawPoint& p : d.moment_outline) outline << at(p);
        painter.setPen(QPen(kMomentColour, 1.5));
        // Alpha 40 of 255 keeps the fill faint, so the base line drawn before it shows through.
        painter.setBrush(
            QColor(kMomentColour.red(), kMomentColour.green(), kMomentColour.blue(), 40));
        painter.drawPolygon(outline);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kMomentColour);
        for (const DrawText& label : d.moment_labels) draw_text(painter, label);
    }

    if (d.axis_shown) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(QPointF(d.left, d.axis_base_y), QPointF(d.right, d.axis_base_y));
        QPolygonF curve;
        for (const DrawPoint& p : d.curve) curve << at(p);
        painter.setPen(QPen(kCurveColour, 2));
        // A polyline stays open, unlike the moment polygon, whose last point is joined to its
        // first.
        painter.drawPolyline(curve);
        painter.setPen(QPen(kPointColour, 1));
        painter.setBrush(kPointColour);
        for (const DrawMarkedPoint& p : d.points) {
            painter.drawEllipse(at(p.at), p.greatest ? 4.5 : 3.5, p.greatest ? 4.5 : 3.5);
            // Labels on the outer side of the curve; the greatest deflection's on the
            // inner side, clear of a named point's next to it.
            const bool below = (p.at.y >= d.axis_base_y) != p.greatest;
            // With the axis at y 240, an ordinary point at 250 gets its label below, at 266; the
            // greatest one at 250 gets it above, at 242. The offsets differ because y is the
            // baseline and the letters rise from it.
            draw_text(painter, {{p.at.x, below ? p.at.y + 16 : p.at.y - 8},
                                p.greatest ? "vmax=" + p.label : p.label,
                                TextAnchor::centre});
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        draw_text(painter, {{d.left, 292}, d.scale_text, TextAnchor::left});
    }
}

}  // namespace progib::app
