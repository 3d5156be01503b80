#include "exit_confirmation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "qt_text.h"

namespace progib::app {

ExitConfirmation::ExitConfirmation() : ScreenWindow(QStringLiteral("ExitConfirmation")) {
    auto* frame = new QFrame(design());
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(224, 232, 352, 146);
    auto* question = new QLabel(host::qt_text(kExitQuestion), design());
    question->setFont(design_font(13.5));
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    question->setGeometry(236, 244, 328, 60);
    QPushButton* yes = design_button(kYes, QStringLiteral("yes"), {256, 320, 120, 40}, design());
    no_ = design_button(kNo, QStringLiteral("no"), {424, 320, 120, 40}, design());
    no_->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
}

void ExitConfirmation::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    no_->setFocus();
}

void ExitConfirmation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        no_->click();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

}  // namespace progib::app
