#include "scheme_picture.h"

#include <QFontMetrics>
#include <QPainter>

#include "design.h"
#include "shape_painting.h"

namespace tensiq::app {
namespace {

constexpr int kMarkerHeight = 13;

QColor to_qcolor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

SchemePicture::SchemePicture(QWidget* parent)
    : QWidget(parent), image_(kSchemePictureWidth, kSchemePictureHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Pic1"));
    setFixedSize(kSchemePictureWidth, kSchemePictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    redraw();
}

void SchemePicture::show_scheme(const PanelValues& values, const PanelColours& in_red,
                                const std::optional<BarScheme>& scheme) {
    if (values == values_ && in_red == in_red_ && scheme == scheme_) {
        return;
    }
    values_ = values;
    in_red_ = in_red;
    scheme_ = scheme;
    redraw();
    update();
}

void SchemePicture::redraw() {
    image_.fill(Qt::white);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);

    paint_shape(painter, data_panel_frame());
    painter.setFont(design_font({static_cast<double>(kDataPanelFontPoints), true}));
    for (const PlacedText& text : data_panel_texts(values_, in_red_)) {
        painter.setPen(to_qcolor(text.colour));
        painter.drawText(QRect(text.left, text.top, kDataPanelRight - text.left - 4, 16),
                         Qt::AlignLeft | Qt::AlignTop, host::qt_text(text.text));
    }
    if (!scheme_) {
        return;
    }

    const BarDrawing drawing = draw_loaded_bar(*scheme_);
    painter.setPen(QPen(Qt::black, 1));
    for (const DrawnShape& shape : drawing.shapes) {
        paint_shape(painter, shape);
    }
    // The markers stand in front of the drawing, black on white.
    const QFont marker_font = design_font({static_cast<double>(kMarkerFontPoints), true});
    painter.setFont(marker_font);
    const QFontMetrics metrics(marker_font);
    for (const Marker& marker : drawing.markers) {
        if (!marker.shown) {
            continue;
        }
        const QString caption = host::qt_text(marker.caption);
        // A marker is a label of one short line: 13 pixels high, so that the
        // force markers stop short of the arrow shafts below them.
        const QRect area(marker_left_pixel(marker), marker.top,
                         metrics.horizontalAdvance(caption) + 1, kMarkerHeight);
        painter.fillRect(area, Qt::white);
        painter.drawText(area.left(), area.top() + (kMarkerHeight + metrics.capHeight()) / 2,
                         caption);
    }
}

void SchemePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace tensiq::app
