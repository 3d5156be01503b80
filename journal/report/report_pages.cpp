/*
 * Lays headings, paragraphs, tables and charts on A4 pages from the top down, with one QPainter on
 * the caller's QPdfWriter. The shared state is the cursor y_, the top of the free space, and
 * height_, the limit it is checked against. A block is measured, given room by need(), drawn at
 * y_, and then y_ moves below it; tables also break pages between rows. A page gets its number
 * when it is left, so finish() must be the last call. Lengths are device units, which mm() makes
 * from millimetres.
 */
#include "report_pages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace journal {

namespace {

constexpr int kResolution = 300;  // dots per inch of the page's units
const QColor kFill(200, 200, 200);
const QColor kRule(90, 90, 90);

// The size is in points, so text keeps its printed size whatever kResolution is.
QFont face(int points, bool bold = false) {
    // A face with Cyrillic letters that Debian always has (fonts-dejavu-core).
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

ReportPages::ReportPages(QPdfWriter& writer) : writer_(writer), body_(face(9)) {
    // Resolution and margins come before the painter begins, because the width and height read
    // below are counted from them.
    writer_.setResolution(kResolution);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    // On failure width_ and height_ stay 0 and ready() is false; the caller must ask before
    // drawing.
    if (!painter_.begin(&writer_)) return;
    width_ = writer_.width();
    height_ = writer_.height() - mm(8);  // the page number's line below
}

// An inch is 25.4 mm, so mm(8) is 94.49, rounded to 94, and mm(0.1) is 1. The writer is set to the
// same kResolution; if the two differed, distances would come out at the wrong scale.
int ReportPages::mm(double millimetres) const {
    return static_cast<int>(std::lround(millimetres * kResolution / 25.4));
}

// Draws below height_, in the strip the constructor held back: a gap of 3 mm and a line of 5 mm
// fill its 8 mm.
void ReportPages::footer() {
    painter_.setFont(face(8));
    painter_.setPen(Qt::black);
    painter_.drawText(QRect(0, height_ + mm(3), width_, mm(5)), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("стр. %1").arg(page_));
}

void ReportPages::new_page() {
    // The footer goes first, while the painter is still on the old page and page_ still has its
    // number.
    footer();
    writer_.newPage();
    ++page_;
    y_ = 0;
}

void ReportPages::need(int height) {
    // At the top of a page there is nothing to gain from another one, so a block taller than a
    // page starts here and leaves no blank page behind.
    if (y_ > 0 && y_ + height > height_) new_page();
}

void ReportPages::heading(const QString& text, int points) {
    const QFont font = face(points, true);
    // Metrics are taken for the writer: those of the screen would be in another resolution and
    // give wrong heights.
    const QFontMetrics metrics(font, &writer_);
    // A heading never stands alone at the foot of a page.
    need(metrics.height() * 4);
    // Space above only when something stands above. This follows need(), so a heading moved to a
    // new page starts at its very top.
    if (y_ > 0) y_ += metrics.height() / 2;
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QRect box = painter_.boundingRect(QRect(0, y_, width_, height_), Qt::TextWordWrap, text);
    painter_.drawText(QRect(0, y_, width_, box.height()), Qt::TextWordWrap, text);
    y_ += box.height() + mm(1.5);
}

void ReportPages::paragraph(const QString& text) {
    painter_.setFont(body_);
    painter_.setPen(Qt::black);
    // Measured at 0 because only the height is used, and need() may still change y_.
    const QRect box = painter_.boundingRect(QRect(0, 0, width_, height_), Qt::TextWordWrap, text);
    need(box.height());
    painter_.drawText(QRect(0, y_, width_, box.height()), Qt::TextWordWrap, text);
    y_ += box.height() + mm(1);
}

// The height of the tallest wrapped cell plus 1 mm of padding above and below. It leaves `font`
// set in the painter.
int ReportPages::row_height(const ReportTable& table, const QStringList& cells, const QFont& font) {
    painter_.setFont(font);
    int height = 0;
    for (int column = 0; column < cells.size(); ++column) {
        // The 2 mm taken off are the side padding of draw_row; both must use the same text width,
        // or the text would wrap differently from what was measured.
        const int cell_width =
            static_cast<int>(width_ * table.widths[static_cast<std::size_t>(column)]) - mm(2);
        const QRect box = painter_.boundingRect(QRect(0, 0, std::max(1, cell_width), height_),
                                                Qt::TextWordWrap, cells[column]);
        height = std::max(height, box.height());
    }
    // A row and a header are each at most half a page, so a repeated header and its row fit on a
    // fresh page. Text beyond that is clipped.
    return std::min(height + mm(2), height_ / 2);
}

// The fill comes before the rule and the text, which it would otherwise cover. `bold` may be
// shorter than the cells, as with the empty one given for headers: a missing flag means plain.
void ReportPages::draw_row(const ReportTable& table, const QStringList& cells,
                           const std::vector<bool>& bold, bool header, int height) {
    int x = 0;
    if (header) painter_.fillRect(QRect(0, y_, width_, height), kFill);
    painter_.setPen(QPen(kRule, mm(0.15)));
    painter_.drawLine(0, y_ + height, width_, y_ + height);
    for (int column = 0; column < cells.size(); ++column) {
        const int cell_width =
            static_cast<int>(width_ * table.widths[static_cast<std::size_t>(column)]);
        QFont font = body_;
        font.setBold(header || (static_cast<std::size_t>(column) < bold.size() &&
                                bold[static_cast<std::size_t>(column)]));
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(x + mm(1), y_ + mm(1), cell_width - mm(2), height - mm(2)),
                          Qt::TextWordWrap, cells[column]);
        x += cell_width;
    }
    y_ += height;
}

void ReportPages::table(const ReportTable& table) {
    QFont bold = body_;
    bold.setBold(true);
    const int header_height = row_height(table, table.headers, bold);
    // Three times the header's height, so that the header is not left alone at the foot of a page.
    need(header_height * 3);
    draw_row(table, table.headers, {}, true, header_height);
    for (const ReportRow& row : table.rows) {
        // Measured in bold since any cell may be bold; plain text is narrower and fits as well.
        const int height = row_height(table, row.cells, bold);
        // The check is made here and not by need(), because the header has to be drawn again after
        // a break.
        if (y_ + height > height_) {
            new_page();
            draw_row(table, table.headers, {}, true, header_height);
        }
        draw_row(table, row.cells, row.bold, false, height);
    }
    y_ += mm(2);
}

// Draws inside `box` only and leaves y_ to chart_pair, so two charts can share a row.
void ReportPages::draw_chart(const ChartData& chart, const QRect& box) {
    painter_.setPen(Qt::black);
    painter_.setFont(face(9, true));
    const int title_height = QFontMetrics(painter_.font(), &writer_).height();
    painter_.drawText(QRect(box.left(), box.top(), box.width(), title_height), Qt::AlignHCenter,
                      QString::fromStdString(chart.title));
    const QFont small = face(7);
    painter_.setFont(small);
    const QFontMetrics metrics(small, &writer_);
    // The plot is what remains of the box: room for four digits on the left, the title above, and
    // two lines below for the labels and the axis names.
    const QRect plot(box.left() + metrics.horizontalAdvance(QStringLiteral("0000")) + mm(2),
                     box.top() + title_height + mm(2),
                     box.width() - metrics.horizontalAdvance(QStringLiteral("0000")) - mm(3),
                     box.height() - title_height - 2 * metrics.height() - mm(5));
    // Starting from 1 or 100 keeps `top` above zero, as it divides the values below. For counts
    // with a highest value of 5 it becomes 6, and the middle rule is 3.
    double top = chart.percent ? 100 : 1;
    for (const ChartPoint& point : chart.points) top = std::max(top, point.value);
    // Counts: an even top, so that the middle rule is a whole number too.
    if (!chart.percent) top = 2 * std::ceil(top / 2);
    // The value axis: 0, half and the top, with light rules across.
    for (int tick = 0; tick <= 2; ++tick) {
        const double value = top * tick / 2;
        // y grows downwards, so heights are taken off the plot's bottom.
        const int y = plot.bottom() - static_cast<int>(plot.height() * tick / 2.0);
        painter_.setPen(QPen(kFill, mm(0.1)));
        painter_.drawLine(plot.left(), y, plot.right(), y);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(box.left(), y - metrics.height() / 2,
                                plot.left() - box.left() - mm(1), metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'g', 3));
    }
    painter_.setPen(QPen(Qt::black, mm(0.2)));
    painter_.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter_.drawLine(plot.bottomLeft(), plot.topLeft());
    const int count = static_cast<int>(chart.points.size());
    if (count == 0) {
        painter_.drawText(plot, Qt::AlignCenter, QStringLiteral("нет данных"));
    }
    // Kept as a double and multiplied by i, so that rounding does not add up across the chart.
    const double step = count > 0 ? double(plot.width()) / count : 0;
    // Every label when they fit, else every second, third, …
    const int widest = std::max(1, metrics.horizontalAdvance(QStringLiteral("00-00")));
    // With labels 120 units wide and a step of 50, 2.4 rounds up to 3: points 0, 3, 6 and so on
    // are labelled. A step below 1 counts as 1.
    const int every = std::max(1, static_cast<int>(std::ceil(widest / std::max(step, 1.0))));
    QPolygon line;
    for (int i = 0; i < count; ++i) {
        const ChartPoint& point = chart.points[static_cast<std::size_t>(i)];
        const int height = static_cast<int>(plot.height() * point.value / top);
        const int left = plot.left() + static_cast<int>(step * i);
        if (chart.kind == ChartKind::bars) {
            // The bar takes the middle 70% of its step, with 15% free on either side, and is at
            // least one unit wide.
            const QRect bar(left + static_cast<int>(step * 0.15), plot.bottom() - height,
                            std::max(1, static_cast<int>(step * 0.7)), height);
            painter_.fillRect(bar, kFill);
            painter_.setPen(QPen(Qt::black, mm(0.15)));
            painter_.drawRect(bar);
        } else {
            // Line points are only collected here, at the middle of their step; the line is drawn
            // after the loop in one piece.
            line << QPoint(left + static_cast<int>(step / 2), plot.bottom() - height);
        }
        if (i % every == 0) {
            painter_.setPen(Qt::black);
            // The box is widened equally on both sides, so a label wider than its step is still
            // centred under its point.
            painter_.drawText(QRect(left - widest, plot.bottom() + mm(1),
                                    static_cast<int>(step) + 2 * widest, metrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(point.label));
        }
    }
    if (!line.isEmpty()) {
        painter_.setPen(QPen(Qt::black, mm(0.35)));
        painter_.drawPolyline(line);
        // Squares of 1.2 mm mark the values; a lone point, which has no line, shows by its square.
        for (const QPoint& point : line) {
            painter_.fillRect(QRect(point - QPoint(mm(0.6), mm(0.6)), QSize(mm(1.2), mm(1.2))),
                              Qt::black);
        }
    }
    painter_.setPen(Qt::black);
    painter_.drawText(QRect(plot.left(), plot.bottom() + metrics.height() + mm(2), plot.width(),
                            metrics.height()),
                      Qt::AlignHCenter,
                      QString::fromStdString(chart.axis_x + " / " + chart.axis_y));
}

// Both charts are 70 mm high with 6 mm between them. A null `right` leaves its half empty, and the
// left chart keeps its size.
void ReportPages::chart_pair(const ChartData& left, const ChartData* right) {
    const int height = mm(70);
    need(height);
    const int half = (width_ - mm(6)) / 2;
    draw_chart(left, QRect(0, y_, half, height));
    if (right) draw_chart(*right, QRect(half + mm(6), y_, half, height));
    y_ += height + mm(4);
}

void ReportPages::finish() {
    // Does nothing when painting never began or has already ended, so a second call is harmless.
    if (!painter_.isActive()) return;
    footer();
    painter_.end();
}

}  // namespace journal
