/*
 * Shows a modal, frameless window with a picture, a text and a close button laid out on a fixed
 * 800 × 600 sheet. The constructor makes just the empty sheet; the first show event fills it, and
 * closing deletes the window, so a later opening needs a new object. Resizing moves the sheet to
 * the middle, and painting reads its position back to place the rule, while the background covers
 * the whole window.
 */
#include "about_screen.h"

#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>

#include "about_pictures.h"
#include "accessible_texts.h"
#include "qt_text.h"
#include "task_bar.h"
#include "texts.h"
#include "twips.h"

namespace velmora::app {

namespace {

constexpr QSize kDesignSize{800, 600};
constexpr QRect kEmblem{624, 8, 160, 120};
constexpr int kDocumentLeft = 72;
constexpr int kDocumentTop = 32;
constexpr int kDocumentWidth = 546;
constexpr int kRuleY = 536;
constexpr int kRuleLeft = 8;
constexpr int kRuleRight = 784;
constexpr QRect kCloseButton{704, 552, 81, 33};

QString about_html() {
    QString html = QStringLiteral("<body style=\"color:#ffffff; font-size:15px;\">");
    for (std::string_view paragraph : texts::kAboutParagraphs) {
        // Spaces are kept as written: the first paragraph has two after "курсов".
        html += QStringLiteral("<p style=\"white-space:pre-wrap; margin-bottom:14px;\">");
        // Escaped, so that a < or & in a paragraph appears as text and does not start markup.
        html += host::qt_text(paragraph).toHtmlEscaped();
        html += QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body>");
}

}  // namespace

AboutScreen::AboutScreen(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    host::keep_out_of_task_bar(this);
    design_ = new QWidget(this);
    design_->resize(kDesignSize);
}

void AboutScreen::showEvent(QShowEvent* event) {
    if (!built_) build();
    QWidget::showEvent(event);
}

void AboutScreen::build() {
    built_ = true;
    auto* emblem = new AboutEmblem(design_);
    emblem->setGeometry(kEmblem);
    emblem->setAccessibleName(host::qt_text(texts::accessible::kAboutEmblem));
    emblem->setAccessibleDescription(host::qt_text(texts::accessible::kAboutEmblemHelp));

    auto* document = new QTextBrowser(design_);
    document->setObjectName(QStringLiteral("Document1"));
    document->setFrameShape(QFrame::NoFrame);
    document->setReadOnly(true);
    // Viewport and style sheet both go without a fill, so the painted blue shows behind the white
    // text.
    document->viewport()->setAutoFillBackground(false);
    document->setStyleSheet(QStringLiteral("background: transparent;"));
    // The height is 536 - 8 - 32 = 496: the text area ends at y = 528, 8 pixels above the rule.
    document->setGeometry(kDocumentLeft, kDocumentTop, kDocumentWidth, kRuleY - 8 - kDocumentTop);
    document->setHtml(about_html());
    document->setAccessibleName(host::qt_text(texts::accessible::kAboutText));

    auto* close = new QPushButton(host::qt_text(texts::kCloseCaption), design_);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(kCloseButton);
    close->setAccessibleDescription(host::qt_text(texts::accessible::kCloseAboutHelp));
    close->setAutoDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    for (QWidget* child : {static_cast<QWidget*>(emblem), static_cast<QWidget*>(document),
                           static_cast<QWidget*>(close)}) {
        // Qt has already shown the existing children when the show event arrives, so ones added
        // during it stay hidden until shown explicitly.
        child->show();
    }
}

void AboutScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_about_background(painter, rect());
    painter.setPen(QPen(Qt::white, 1));
    // The rule is given in the sheet's coordinates: with the sheet at (560, 240) it runs from x =
    // 568 to 1344 at y = 776.
    painter.translate(design_->pos());
    painter.drawLine(kRuleLeft, kRuleY, kRuleRight, kRuleY);
}

void AboutScreen::resizeEvent(QResizeEvent*) {
    design_->move(host::centred_start(width(), design_->width()),
                  host::centred_start(height(), design_->height()));
}

}  // namespace velmora::app
