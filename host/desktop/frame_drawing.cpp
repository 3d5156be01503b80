#include "frame_drawing.h"

#include <QApplication>
#include <QFrame>
#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <cmath>

namespace host {
namespace {

bool whole_factor(const QPainter& painter) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    return ratio == std::floor(ratio);
}

// The device pixels a fill of `area` covers: its corners rounded, as Qt maps
// both a widget's clip and its background fill.
QRect device_area(const QPainter& painter, const QRect& area) {
    const QTransform to_device = painter.deviceTransform();
    const QPoint from = to_device.map(QPointF(area.topLeft())).toPoint();
    const QPoint to =
        to_device.map(QPointF(area.topLeft() + QPoint(area.width(), area.height()))).toPoint();
    return QRect(from, to - QPoint(1, 1)).normalized();
}

// The frames the proxy style draws itself: plain boxes and panels, one line each
// way; shaded boxes (two lines) and the others as the style draws them.
bool draws_frame(const QStyleOptionFrame& frame) {
    const bool plain = !(frame.state & (QStyle::State_Sunken | QStyle::State_Raised));
    return frame.lineWidth > 0 &&
           ((frame.frameShape == QFrame::Box && plain) || frame.frameShape == QFrame::Panel);
}

// QFrame's boxes and panels at fractional factors; all else as the style draws it.
class WholeEdgeStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != CE_ShapedFrame || frame == nullptr || painter == nullptr ||
            whole_factor(*painter) || !draws_frame(*frame)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QPalette& colours = frame->palette;
        const bool sunken = frame->state & State_Sunken;
        const bool raised = frame->state & State_Raised;
        QColor top_left = colours.color(QPalette::WindowText);
        QColor bottom_right = top_left;
        if (sunken || raised) {
            top_left = colours.color(sunken ? QPalette::Dark : QPalette::Light);
            bottom_right = colours.color(sunken ? QPalette::Light : QPalette::Dark);
        }
        draw_frame(*painter, frame->rect, top_left, bottom_right, frame->lineWidth);
    }
};

}  // namespace

void draw_frame(QPainter& painter, const QRect& area, const QColor& top_left,
                const QColor& bottom_right, int line_width) {
    if (area.isEmpty() || line_width <= 0) return;
    painter.save();
    QRect edges = area;
    int width = line_width;
    if (!whole_factor(painter)) {
        // In device pixels: the outermost ones of the area, lines of the scaled width.
        const qreal ratio = painter.device()->devicePixelRatio();
        edges = device_area(painter, area);
        width = std::max(1, static_cast<int>(std::lround(line_width * ratio)));
        painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    }
    width = std::min({width, (edges.width() + 1) / 2, (edges.height() + 1) / 2});
    const int left = edges.left();
    const int top = edges.top();
    const int w = edges.width();
    const int h = edges.height();
    painter.fillRect(QRect(left, top, w, width), top_left);
    painter.fillRect(QRect(left, top + width, width, h - width), top_left);
    painter.fillRect(QRect(left + width, top + h - width, w - width, width), bottom_right);
    painter.fillRect(QRect(left + w - width, top + width, width, h - 2 * width), bottom_right);
    painter.restore();
}

void keep_frame_edges_whole() {
    QStyle* current = QApplication::style();
    if (current == nullptr || dynamic_cast<WholeEdgeStyle*>(current) != nullptr) return;
    // A fresh copy of the same style: the proxy owns its base.
    QStyle* base = QStyleFactory::create(current->name());
    if (base == nullptr) return;
    QApplication::setStyle(new WholeEdgeStyle(base));
}

}  // namespace host
