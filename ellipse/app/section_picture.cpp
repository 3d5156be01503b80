/*
 * Paints a finished section drawing and presents it to screen readers as an image. show_drawing()
 * stores the drawing and asks for a repaint; paintEvent() then draws it in layers, from the filled
 * section through the lines and the ellipse to the dots and labels, so later layers lie over
 * earlier ones. Until a drawing is given, only the white frame appears.
 */
#include "section_picture.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include "design.h"
#include "frame_drawing.h"

namespace ellipsa::app {

QColor ink_colour(Ink ink) {
    switch (ink) {
        case Ink::section:
            return Qt::black;
        case Ink::initial_axes:
            return {0, 0, 160};
        case Ink::central_axes:
            return {0, 140, 0};
        case Ink::principal_axes:
            return {0, 140, 0};
        case Ink::ellipse:
            return {220, 0, 0};
    }
    return Qt::black;
}

namespace {

// A screen reader presents the picture as an image (with its name and
// description), not as an empty pane.
QAccessibleInterface* picture_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(SectionPicture::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        // The isWidgetType() test above is what makes this cast valid.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    // Null leaves the object to the other accessibility factories.
    return nullptr;
}

}  // namespace

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent() must cover the whole widget, which
    // its opening fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A static local is initialised once, so the factory is installed a single time however many
    // pictures are made.
    static const bool installed = [] {
        QAccessible::installFactory(picture_accessible);
        return true;
    }();
    (void)installed;
}

void SectionPicture::show_drawing(SectionDrawing drawing) {
    drawing_ = std::move(drawing);
    has_drawing_ = true;
    update();
}

void SectionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    host::draw_frame(painter, rect(), Qt::black);
    if (!has_drawing_) return;
    painter.setRenderHint(QPainter::Antialiasing);

    // The parts as one filled shape, so that the joints between them show no line.
    QPainterPath parts;
    // With the default odd-even rule, an area where two parts overlap would become a hole.
    parts.setFillRule(Qt::WindingFill);
    for (const RectPx& r : drawing_.parts) parts.addRect(r.left, r.top, r.width, r.height);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPath(parts.simplified());
    painter.setBrush(Qt::NoBrush);

    for (const LinePx& line : drawing_.lines) {
        // Central and principal axes share one green; the dashes and the thicker line tell them
        // apart.
        const bool principal = line.ink == Ink::principal_axes;
        painter.setPen(QPen(ink_colour(line.ink), principal ? 2 : 1.2,
                            line.ink == Ink::central_axes ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
    }
    if (drawing_.ellipse) {
        const EllipsePx& e = *drawing_.ellipse;
        painter.save();
        // The origin moves to the centre first, so the turn is about the centre. With u_angle 30
        // and along_u 40, the end of the u axis lands about 34.6 right of the centre and 20 above
        // it.
        painter.translate(e.centre.x, e.centre.y);
        painter.rotate(-e.u_angle);  // counter-clockwise on a screen whose y runs down
        painter.setPen(QPen(ink_colour(Ink::ellipse), 2));
        painter.drawEllipse(QPointF(0, 0), e.along_u, e.along_v);
        // Without this the dots and labels below would be shifted and turned too.
        painter.restore();
    }
    // Leaves the painter without a pen, so whatever is drawn next must set its own, as the labels
    // do.
    const auto dot = [&painter](PointPx at, QColor colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(at.x, at.y), 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
    };
    dot(drawing_.origin, ink_colour(Ink::initial_axes));
    if (drawing_.centroid) dot(*drawing_.centroid, ink_colour(Ink::central_axes));

    painter.setFont(design_font({9, true, true}));
    for (const LabelPx& label : drawing_.labels) {
        painter.setPen(ink_colour(label.ink));
        // The box is centred on the label's point: at (100, 50) it spans 80 to 120 across and 40
        // to 60 down.
        const QRectF box(label.at.x - 20, label.at.y - 10, 40, 20);
        painter.drawText(box, Qt::AlignCenter, host::qt_text(label.text));
    }
}

}  // namespace ellipsa::app
