#include "drawing_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "frame_drawing.h"
#include "qt_text.h"
#include "screen_window.h"

namespace epyura::app {
namespace {

QColor ink_colour(Ink ink) {
    switch (ink) {
        case Ink::diagram:
            return {0, 0, 160};
        case Ink::load:
            return {160, 0, 0};
        case Ink::black:
            break;
    }
    return Qt::black;
}

QPointF to_qt(Point p) {
    return {p.x, p.y};
}

void paint(QPainter& painter, const Drawing& d) {
    for (const Segment& s : d.segments) {
        painter.setPen(QPen(ink_colour(s.ink), s.width));
        painter.drawLine(to_qt(s.a), to_qt(s.b));
    }
    painter.setPen(QPen(Qt::black, 1.5));
    for (const std::vector<Point>& outline : d.outlines) {
        QPainterPath path;
        path.moveTo(to_qt(outline.front()));
        for (std::size_t i = 1; i < outline.size(); ++i) path.lineTo(to_qt(outline[i]));
        painter.drawPath(path);
    }
    painter.setBrush(Qt::white);
    for (const Point& c : d.circles) painter.drawEllipse(to_qt(c), 3, 3);
    painter.setBrush(Qt::NoBrush);
    for (const Caption& c : d.captions) {
        painter.setFont(design_font(8, c.bold));
        const QString text = host::qt_text(c.text);
        // On white, so that a value or sign stays legible over the hatching.
        const QRectF box = caption_box(c);
        if (c.bold) painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace

QRectF caption_box(const Caption& c) {
    const QFontMetrics m(design_font(8, c.bold));
    const QString text = host::qt_text(c.text);
    const double w = m.horizontalAdvance(text);
    const double h = m.height();
    const QPointF at = to_qt(c.at);
    QPointF top_left = at;
    switch (c.anchor) {
        case Anchor::centre:
            top_left -= QPointF(w / 2, h / 2);
            break;
        case Anchor::left:
            top_left -= QPointF(0, h / 2);
            break;
        case Anchor::right:
            top_left -= QPointF(w, h / 2);
            break;
        case Anchor::above:
            top_left -= QPointF(w / 2, h);
            break;
        case Anchor::below:
            top_left -= QPointF(w / 2, 0);
            break;
        case Anchor::above_after:
            top_left -= QPointF(0, h);
            break;
        case Anchor::above_before:
            top_left -= QPointF(w, h);
            break;
        case Anchor::below_after:
            break;
        case Anchor::below_before:
            top_left -= QPointF(w, 0);
            break;
    }
    return {top_left, QSizeF(w, h)};
}

DrawingPicture::DrawingPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("drawing"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
}

void DrawingPicture::show_drawings(Drawing beam, Drawing diagrams) {
    beam_ = std::move(beam);
    diagrams_ = std::move(diagrams);
    update();
}

void DrawingPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint(painter, beam_);
    paint(painter, diagrams_);
}

ResultsPicture::ResultsPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("results"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
}

void ResultsPicture::show_results(std::vector<TableColumn> columns, std::string reactions,
                                  std::string strength) {
    columns_ = std::move(columns);
    reactions_ = std::move(reactions);
    strength_ = std::move(strength);
    update();
}

void ResultsPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    constexpr int kRowHeight = 26;
    constexpr int kCaptionWidth = 76;
    const int rows = 3;
    const int count = std::max<int>(1, static_cast<int>(columns_.size()));
    const int column_width = (width() - kCaptionWidth - 1) / count;
    painter.setFont(design_font(8, true));
    for (int r = 0; r <= rows; ++r) {
        painter.drawLine(0, r * kRowHeight, kCaptionWidth + count * column_width, r * kRowHeight);
    }
    for (int c = 0; c <= count; ++c) {
        const int x = c == 0 ? 0 : kCaptionWidth + (c - 1) * column_width;
        painter.drawLine(x, 0, x, rows * kRowHeight);
    }
    painter.drawLine(kCaptionWidth + count * column_width, 0, kCaptionWidth + count * column_width,
                     rows * kRowHeight);
    // The outer lines again on whole device pixels, which a line at the edge of a
    // fractionally scaled widget can miss.
    host::draw_frame(painter,
                     QRect(0, 0, kCaptionWidth + count * column_width + 1, rows * kRowHeight + 1),
                     Qt::black);
    for (int r = 0; r < rows; ++r) {
        painter.drawText(QRect(4, r * kRowHeight, kCaptionWidth - 4, kRowHeight),
                         Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(kTableRowCaptions[r]));
    }
    painter.setFont(design_font(8, false));
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const TableColumn& column = columns_[static_cast<std::size_t>(c)];
        const std::string* cells[] = {&column.z, &column.shear, &column.moment};
        for (int r = 0; r < rows; ++r) {
            painter.drawText(
                QRect(kCaptionWidth + c * column_width, r * kRowHeight, column_width, kRowHeight),
                Qt::AlignCenter | Qt::TextWordWrap, host::qt_text(*cells[r]));
        }
    }
    painter.setFont(design_font(9, true));
    painter.drawText(QRect(4, rows * kRowHeight + 8, width() - 8, 22), Qt::AlignLeft,
                     host::qt_text(reactions_));
    painter.drawText(QRect(4, rows * kRowHeight + 34, width() - 8, 22), Qt::AlignLeft,
                     host::qt_text(strength_));
}

}  // namespace epyura::app
