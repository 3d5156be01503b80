#include "wrapping_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace velmora::app {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr int kSmallestPixelSize = 7;

// The caption split where a line may break: a one-letter word is bound to the next.
QStringList breakable_parts(const QString& caption) {
    QStringList parts;
    QString pending;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!pending.isEmpty()) {
            pending += kNoBreakSpace + word;
        } else {
            pending = word;
        }
        if (word.size() > 1) {
            parts << pending;
            pending.clear();
        }
    }
    if (!pending.isEmpty()) parts << pending;
    return parts;
}

bool smaller(QFont& font) {
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= kSmallestPixelSize) return false;
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() <= kSmallestPixelSize * 0.75) return false;
    font.setPointSizeF(font.pointSizeF() - 0.5);
    return true;
}

}  // namespace

QRect WrappingButton::caption_area() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(1, 0, -1, 0);
}

WrappingButton::CaptionLayout WrappingButton::caption_layout() const {
    const int width = caption_area().width();
    const QStringList parts = breakable_parts(text());
    CaptionLayout layout{font(), {}};
    const auto widest = [&](const QFontMetrics& metrics) {
        int most = 0;
        for (const QString& part : parts) most = std::max(most, metrics.horizontalAdvance(part));
        return most;
    };
    while (widest(QFontMetrics(layout.font)) > width && smaller(layout.font)) {
    }

    const QFontMetrics metrics(layout.font);
    QString line;
    for (const QString& part : parts) {
        const QString longer = line.isEmpty() ? part : line + QLatin1Char(' ') + part;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            layout.lines << line;
            line = part;
        }
    }
    if (!line.isEmpty()) layout.lines << line;
    for (QString& shown : layout.lines) shown.replace(kNoBreakSpace, QLatin1Char(' '));
    return layout;
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const CaptionLayout layout = caption_layout();
    const QFontMetrics metrics(layout.font);
    const QRect area = caption_area();
    painter.setFont(layout.font);
    const int block = metrics.height() * int(layout.lines.size());
    int top = area.top() + (area.height() - block) / 2;
    for (const QString& line : layout.lines) {
        painter.drawItemText(QRect(area.left(), top, area.width(), metrics.height()),
                             Qt::AlignCenter | Qt::TextSingleLine, option.palette, isEnabled(),
                             line, QPalette::ButtonText);
        top += metrics.height();
    }
}

}  // namespace velmora::app
