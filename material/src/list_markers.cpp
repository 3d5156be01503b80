#include "list_markers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <algorithm>

namespace material {

std::vector<ListMarker> take_list_markers(QTextDocument& doc) {
    std::vector<ListMarker> markers;
    std::vector<QTextList*> lists;
    std::vector<QTextBlock> items;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextList* list = b.textList();
        // Lists inside tables keep the toolkit's markers.
        if (list == nullptr || QTextCursor(b).currentFrame() != doc.rootFrame()) continue;
        const auto style = list->format().style();
        const bool numbered =
            style == QTextListFormat::ListDecimal || style == QTextListFormat::ListLowerAlpha ||
            style == QTextListFormat::ListUpperAlpha || style == QTextListFormat::ListLowerRoman ||
            style == QTextListFormat::ListUpperRoman;
        // The markers are set in the body font, as the items' text.
        markers.push_back({numbered ? list->itemText(b) : QString(), doc.defaultFont(), {}});
        items.push_back(b);
        if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
    for (QTextList* list : lists) {
        QTextListFormat format = list->format();
        format.setStyle(QTextListFormat::ListStyleUndefined);  // draws no marker
        list->setFormat(format);
    }
    static_cast<void>(doc.size());  // lays the document out
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QTextLayout* layout = items[i].layout();
        if (layout == nullptr || layout->lineCount() == 0) continue;
        const QTextLine first = layout->lineAt(0);
        markers[i].baseline = layout->position() +
                              QPointF(first.naturalTextRect().left(), first.y() + first.ascent());
    }
    return markers;
}

void draw_list_markers(QPainter& painter, const std::vector<ListMarker>& markers) {
    for (const auto& m : markers) {
        const QFontMetricsF fm(m.font);
        const double right = m.baseline.x() - fm.horizontalAdvance(QLatin1Char(' '));
        if (m.number.isEmpty()) {
            const double d = fm.lineSpacing() / 3;
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(QPointF(right - d / 2, m.baseline.y() - fm.xHeight() / 2), d / 2,
                                d / 2);
            painter.restore();
        } else {
            painter.setFont(m.font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(right - fm.horizontalAdvance(m.number), m.baseline.y()),
                             m.number);
        }
    }
}

}  // namespace material
