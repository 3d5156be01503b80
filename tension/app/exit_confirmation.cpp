#include "exit_confirmation.h"

#include <QKeyEvent>

#include "small_screen.h"

namespace tensiq::app {

ExitConfirmation::ExitConfirmation()
    : FormWindow(host::qt_text(exit_confirmation_design().name), exit_confirmation_design().width,
                 exit_confirmation_design().height) {
    const SmallScreenButtons buttons = build_small_screen(design(), exit_confirmation_design());
    no_ = buttons.second;
    no_->setDefault(true);
    connect(buttons.first, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
    // Below the question's frame, the width of the frame.
    journal_note_ = new QLabel(design());
    journal_note_->setObjectName(QStringLiteral("JournalNote"));
    journal_note_->setWordWrap(true);
    journal_note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    journal_note_->setGeometry(224, 462, 314, 100);
    journal_note_->hide();
}

void ExitConfirmation::set_journal_note(const QString& text) {
    journal_note_->setText(text);
    journal_note_->setVisible(!text.isEmpty());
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
