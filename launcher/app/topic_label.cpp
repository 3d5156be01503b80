#include "topic_label.h"

#include <QApplication>
#include <QMouseEvent>

namespace velmora::app {

namespace {
const QColor kBlue(0, 0, 255);
}

TopicLabel::TopicLabel(const QString& caption, std::function<void()> on_click, QWidget* parent)
    : QLabel(caption, parent), on_click_(std::move(on_click)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(topic_font(font()));
    show_selected(false);
}

QFont TopicLabel::topic_font(QFont font) {
    font.setBold(true);
    return font;
}

void TopicLabel::show_selected(bool selected) {
    // Taken from the application each time: the label's own palette holds the last look.
    const QPalette system = QApplication::palette(this);
    QPalette colours = system;
    if (selected) {
        colours.setColor(QPalette::Window, kBlue);
        colours.setColor(QPalette::WindowText, system.color(QPalette::HighlightedText));
    } else {
        colours.setColor(QPalette::Window, system.color(QPalette::Window));
        colours.setColor(QPalette::WindowText, kBlue);
    }
    setPalette(colours);
    // Unselected, the label lets its frame show through: the frame is drawn on the
    // menu colour already, and a filled label would stand out as a lighter band.
    setAutoFillBackground(selected);
}

void TopicLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_click_) on_click_();
    QLabel::mousePressEvent(event);
}

}  // namespace velmora::app
