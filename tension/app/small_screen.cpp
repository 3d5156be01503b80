#include "small_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "accessible_names.h"
#include "qt_text.h"

namespace tensiq::app {
namespace {

QRect to_rect(DesignPlace place) {
    return {place.left, place.top, place.width, place.height};
}

// The task items keep their exact text and break the line after the run of
// spaces when painting.
class TaskItemsLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QString shown = text();
        const QString run(static_cast<qsizetype>(kTaskItemsSpaceRun), QLatin1Char(' '));
        if (const qsizetype at = shown.indexOf(run); at >= 0) {
            shown.insert(at + run.size(), QLatin1Char('\n'));
        }
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
    }
};

}  // namespace

SmallScreenButtons build_small_screen(QWidget* design, const SmallScreenDesign& screen) {
    for (const ScreenText& entry : screen.texts) {
        const QString text = host::qt_text(entry.text);
        QLabel* label = entry.name == kTaskItemsLabel ? new TaskItemsLabel(text, design)
                                                      : new QLabel(text, design);
        label->setObjectName(host::qt_text(entry.name));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(to_rect(entry.place));
        label->setFont(design_font(entry.font));
        label->setAlignment(entry.alignment == Alignment::centre ? Qt::AlignCenter
                                                                 : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(entry.wraps);
        if (entry.red) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, kHeadingRed);
            label->setPalette(colours);
        }
    }
    SmallScreenButtons buttons;
    for (const auto& [button, entry] :
         {std::pair{&buttons.first, &screen.first}, std::pair{&buttons.second, &screen.second}}) {
        *button = new DesignButton(host::qt_text(entry->caption), host::qt_text(entry->name),
                                   to_rect(entry->place), design);
        (*button)->setAccessibleDescription(
            host::qt_text(small_screen_button_description(screen.name, entry->name)));
    }
    auto* frame = new QFrame(design);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(to_rect(screen.frame));
    frame->lower();
    return buttons;
}

}  // namespace tensiq::app
