#include "exit_confirmation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace tensiq::app {

ExitConfirmation::ExitConfirmation() : FormWindow(QStringLiteral("Form3"), 790, 573) {
    auto* frame = new QFrame(design());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(224, 312, 537 - 224 + 1, 457 - 312 + 1);

    auto* question =
        new QLabel(QStringLiteral("Вы действительно хотите покинуть программу-тест ?"), design());
    question->setObjectName(QStringLiteral("Label1"));
    question->setTextFormat(Qt::PlainText);
    question->setGeometry(236, 326, 290, 52);
    question->setFont(design_font({13.5, true}));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);

    auto* yes = new DesignButton(QStringLiteral("Да"), QStringLiteral("Command1"),
                                 {256, 400, 89, 33}, design());
    no_ = new DesignButton(QStringLiteral("Нет"), QStringLiteral("Command2"), {416, 400, 89, 33},
                           design());
    no_->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
}

void ExitConfirmation::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    no_->setFocus();
}

void ExitConfirmation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        no_->click();
        return;
    }
    FormWindow::keyPressEvent(event);
}

}  // namespace tensiq::app
