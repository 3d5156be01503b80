#include "page_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "page_shelf.h"
#include "qt_text.h"
#include "sharp_pages.h"
#include "texts.h"

namespace velmora::app {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    // Every paint covers its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::set_page(std::shared_ptr<const PagePicture> page, const QString& cut_short_notice,
                        int scale) {
    page_ = std::move(page);
    scale_ = std::max(scale, 1);
    notice_ = cut_short_notice;
    colours_.clear();
    painted_ready_ = 0;
    painted_state_ = DecodeState::decoding;
    first_paint_ = true;
    if (page_) colours_ = QList<QRgb>(page_->palette().begin(), page_->palette().end());
    update();
}

void PageView::page_progressed() {
    if (!page_) return;
    const int ready = page_->rows_ready();
    const DecodeState state = page_->state();
    const QRect visible = visibleRegion().boundingRect();
    const int ready_here = design_px(ready, scale_);
    const int painted_here = painted_ready_ / scale_;
    // Only rows that come into view, or the end of decoding, change what is shown; an
    // interlaced page refines the rows in view with every pass.
    if (state != painted_state_ || page_->interlaced() ||
        visible.intersects(QRect(0, painted_here, width(), ready_here - painted_here))) {
        update(visible);
    }
    painted_ready_ = ready;
    painted_state_ = state;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    if (!page_) return;

    if (first_paint_) {
        // The page's first paint waits for the rows it shows, which are decoded while the
        // rest of the screen is laid out and drawn; the rest follows in the background,
        // and a later paint never waits.
        first_paint_ = false;
        page_->wait_for_rows(std::min((area.bottom() + 1) * scale_, page_->height()));
    }
    // Read once: rows below it are final, whatever the decoder does meanwhile. Rows
    // are the page's own; a page at twice the design's size is drawn at half of them.
    const int ready = page_->rows_ready();
    const DecodeState state = page_->state();
    const int top = std::max(area.top(), 0) * scale_;
    const int bottom = std::min((area.bottom() + 1) * scale_, ready);
    // The rows in view, taken in place from the page; in slices, so that the colour
    // copy the drawing makes of them stays small. An interlaced page still coming shows
    // stand-in rows, which are gathered into the slice.
    const bool in_place = page_->rows_final();
    constexpr int kSliceRows = 64;
    QImage gathered;
    for (int from = top; from < bottom; from += kSliceRows) {
        const int rows = std::min(kSliceRows, bottom - from);
        QImage slice;
        if (in_place) {
            slice = QImage(page_->row(from), page_->width(), rows,
                           static_cast<qsizetype>(page_->stride()), QImage::Format_Indexed8);
        } else {
            if (gathered.isNull())
                gathered = QImage(page_->width(), kSliceRows, QImage::Format_Indexed8);
            for (int r = 0; r < rows; ++r) {
                std::memcpy(gathered.scanLine(r), page_->shown_row(from + r),
                            static_cast<std::size_t>(page_->width()));
            }
            slice = gathered.copy(0, 0, page_->width(), rows);
        }
        slice.setColorTable(colours_);
        if (scale_ == 1) {
            painter.drawImage(QPoint(0, from), slice);
        } else {
            slice.setDevicePixelRatio(scale_);
            painter.drawImage(QPointF(0, double(from) / scale_), slice);
        }
    }

    const int ready_here = design_px(ready, scale_);
    const QRect below(0, ready_here, width(), height() - ready_here);
    const QRect rest = below.intersected(area);
    if (rest.isEmpty()) return;
    if (state == DecodeState::cut_short) {
        painter.setPen(QColor(160, 0, 0));
        painter.drawText(QRect(8, ready_here, width() - 16, kCutShortNoticeHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, notice_);
    } else if (state == DecodeState::decoding) {
        // Scrolled past what is decoded: the rest comes in moments.
        const QRect visible = visibleRegion().boundingRect().intersected(below);
        painter.setPen(Qt::darkGray);
        painter.drawText(visible.isEmpty() ? rest : visible, Qt::AlignCenter,
                         host::qt_text(texts::kWaitCaption));
    }
}

}  // namespace velmora::app
