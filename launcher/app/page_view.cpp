#include "page_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "page_shelf.h"
#include "qt_text.h"
#include "texts.h"

namespace velmora::app {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    // Every paint covers its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::set_page(std::shared_ptr<const PagePicture> page, const QString& cut_short_notice) {
    page_ = std::move(page);
    notice_ = cut_short_notice;
    colours_.clear();
    if (page_) colours_ = QList<QRgb>(page_->palette().begin(), page_->palette().end());
    update();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    if (!page_) return;

    // Read once: rows below it are final, whatever the decoder does meanwhile.
    const int ready = page_->rows_ready();
    const DecodeState state = page_->state();
    const int top = std::max(area.top(), 0);
    const int bottom = std::min(area.bottom() + 1, ready);
    if (bottom > top) {
        // The rows in view, drawn in place without a copy of the page.
        QImage rows(page_->row(top), page_->width(), bottom - top,
                    static_cast<qsizetype>(page_->stride()), QImage::Format_Indexed8);
        rows.setColorTable(colours_);
        painter.drawImage(QPoint(0, top), rows);
    }

    const QRect below(0, ready, width(), height() - ready);
    const QRect rest = below.intersected(area);
    if (rest.isEmpty()) return;
    if (state == DecodeState::cut_short) {
        painter.setPen(QColor(160, 0, 0));
        painter.drawText(QRect(8, ready, width() - 16, kCutShortNoticeHeight),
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
