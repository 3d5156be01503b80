#include "page_render.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "list_markers.h"

namespace material {

namespace {

QString fraction_cell(const QString& numerator, const QString& denominator) {
    return QStringLiteral(
               "<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"1\">"
               "<tr><td align=\"center\" style=\"border-bottom: 1px solid black;\">%1</td></tr>"
               "<tr><td align=\"center\">%2</td></tr></table></td>")
        .arg(numerator, denominator);
}

QString formula_row(const QString& body) {
    QString cells;
    QString text;
    auto flush_text = [&] {
        if (!text.isEmpty()) {
            // Blanks at a cell edge would be dropped; keep them as spacing.
            if (text.startsWith(QLatin1Char(' '))) text.replace(0, 1, QStringLiteral("&nbsp;"));
            if (text.endsWith(QLatin1Char(' ')))
                text.replace(text.size() - 1, 1, QStringLiteral("&nbsp;"));
            cells += QStringLiteral("<td valign=\"middle\">%1</td>").arg(text);
            text.clear();
        }
    };
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == QLatin1Char('{')) {
            const qsizetype bar = body.indexOf(QLatin1Char('|'), i);
            const qsizetype close = body.indexOf(QLatin1Char('}'), i);
            if (bar > i && close > bar) {
                flush_text();
                cells +=
                    fraction_cell(body.mid(i + 1, bar - i - 1), body.mid(bar + 1, close - bar - 1));
                i = close;
                continue;
            }
        }
        text += body[i];
    }
    flush_text();
    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"0\" style=\"margin-left: 28px; "
               "margin-top: 4px; margin-bottom: 4px;\"><tr>%1</tr></table>")
        .arg(cells);
}

}  // namespace

QString expand_formulas(const QString& source) {
    static const QRegularExpression formula(QStringLiteral("<formula>(.*?)</formula>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype last = 0;
    auto it = formula.globalMatch(source);
    while (it.hasNext()) {
        const auto m = it.next();
        out += source.mid(last, m.capturedStart() - last);
        out += formula_row(m.captured(1).trimmed());
        last = m.capturedEnd();
    }
    out += source.mid(last);
    return out;
}

namespace {

void lay_out(QTextDocument& doc, const QString& source, const PictureSource& pictures) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(18);
    doc.setDefaultFont(font);
    // Indices and powers are drawn at two thirds of their font size, so
    // 21 px keeps them 14 px high.
    doc.setDefaultStyleSheet(QStringLiteral(
        "sub, sup { font-size: 21px; } h1 { font-size: 26px; } h2 { font-size: 22px; } "
        "h3 { font-size: 19px; } code { font-family: 'DejaVu Sans Mono'; font-size: 17px; }"));
    doc.setDocumentMargin(18);

    const QString html = expand_formulas(source);
    static const QRegularExpression image_source(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    auto it = image_source.globalMatch(html);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const QImage picture = pictures ? pictures(name) : QImage();
        if (!picture.isNull()) {
            doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        }
    }
    doc.setHtml(html);
    doc.setTextWidth(kPageWidth);
}

}  // namespace

QImage render_page(const QString& source, const PictureSource& pictures) {
    QTextDocument doc;
    lay_out(doc, source, pictures);
    const auto markers = take_list_markers(doc);

    const int height = static_cast<int>(std::ceil(doc.size().height()));
    QImage image(kPageWidth, std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.drawContents(&painter);
    draw_list_markers(painter, markers);
    painter.end();
    return image;
}

QImage render_page_twice(const QString& source, const PictureSource& pictures,
                         const PictureSource& sharp_pictures) {
    QTextDocument doc;
    lay_out(doc, source, pictures);
    const auto markers = take_list_markers(doc);
    const int height = static_cast<int>(std::ceil(doc.size().height()));
    // The layout stands; the pictures drawn into its places are now the sharp ones.
    static const QRegularExpression image_source(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    auto it = image_source.globalMatch(source);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const QImage picture = sharp_pictures ? sharp_pictures(name) : QImage();
        if (!picture.isNull()) doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    constexpr int kTwice = 2;
    QImage image(kPageWidth * kTwice, std::max(height, 1) * kTwice, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kTwice, kTwice);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    doc.drawContents(&painter);
    draw_list_markers(painter, markers);
    painter.end();
    return image;
}

QStringList broken_formulas(const QString& source, const PictureSource& pictures) {
    QTextDocument doc;
    lay_out(doc, source, pictures);
    static_cast<void>(doc.size());
    // Display formulas are the page's only borderless tables (with the
    // fractions inside them); the value tables have a border.
    QStringList broken;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextTable* table = QTextCursor(b).currentTable();
        if (table == nullptr || table->format().border() > 0) continue;
        if (b.layout() != nullptr && b.layout()->lineCount() > 1) broken << b.text();
    }
    return broken;
}

}  // namespace material
