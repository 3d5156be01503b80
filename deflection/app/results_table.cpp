/*
 * Draws the list of right answers as a fixed grid of "caption = value" cells. show_rows rebuilds
 * the stored strings and requests a repaint, and paintEvent later draws from those strings alone.
 * cell_text reads the same list, so it gives the full text even where the painted cell is
 * shortened.
 */
#include "results_table.h"

#include <QPainter>

#include "exercise_design.h"
#include "frame_drawing.h"
#include "qt_text.h"
#include "screen_window.h"

namespace progib::app {

ResultsTable::ResultsTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultsTable"));
    // A plain QWidget paints its palette's Window colour only with this switched on; without it
    // the white set below would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ResultsTable::show_rows(const std::vector<ResultRow>& rows) {
    cells_.clear();
    for (const ResultRow& row : rows) {
        cells_.push_back(host::qt_text(row.caption) + QStringLiteral(" = ") +
                         host::qt_text(row.value));
    }
    update();
}

QString ResultsTable::cell_text(int index) const {
    return index >= 0 && index < static_cast<int>(cells_.size())
               ? cells_[static_cast<std::size_t>(index)]
               : QString();
}

void ResultsTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(design_font(8));
    // Integer division drops the remainder: a width of 302 over 3 columns gives cells of 100 and a
    // last line at 300. With a width of 300 that line would fall just outside the widget, so it is
    // held at 299.
    const int cell_width = width() / kResultColumns;
    const int cell_height = height() / kResultRows;
    // The grid ends at its last line, which the widget's width need not divide evenly.
    const int right = std::min(kResultColumns * cell_width, width() - 1);
    const int bottom = std::min(kResultRows * cell_height, height() - 1);
    painter.setPen(Qt::gray);
    for (int r = 0; r <= kResultRows; ++r) {
        const int y = std::min(r * cell_height, bottom);
        painter.drawLine(0, y, right, y);
    }
    for (int c = 0; c <= kResultColumns; ++c) {
        const int x = std::min(c * cell_width, right);
        painter.drawLine(x, 0, x, bottom);
    }
    // The outer lines again on whole device pixels, which a line at the edge of a
    // fractionally scaled widget can miss.
    host::draw_frame(painter, QRect(0, 0, right + 1, bottom + 1), Qt::gray);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Cells fill downwards, then move to the next column: with 4 rows, index 5 would land in
        // row 1 of column 1.
        const int row = static_cast<int>(i) % kResultRows;
        const int column = static_cast<int>(i) / kResultRows;
        const QRect cell(column * cell_width + 4, row * cell_height, cell_width - 8, cell_height);
        painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(cells_[i], Qt::ElideRight, cell.width()));
    }
}

}  // namespace progib::app
