/*
 * Asks whether to leave the test and reports the choice through yes_clicked or no_clicked; it does
 * not close itself. The window is built once and can be shown again, so showEvent puts the focus
 * back on "Нет" each time.
 */
#include "exit_confirmation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "qt_text.h"

namespace progib::app {

ExitConfirmation::ExitConfirmation() : ScreenWindow(QStringLiteral("ExitConfirmation")) {
    namespace places = exit_places;
    // Created before the question and the buttons, its siblings, so it is stacked beneath them.
    auto* frame = new QFrame(design());
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(design_rect(places::frame));
    auto* question = new QLabel(host::qt_text(kExitQuestion), design());
    question->setFont(design_font(13.5));
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    question->setGeometry(design_rect(places::question));
    yes_ = design_button(kYes, QStringLiteral("yes"), places::yes_button, design());
    no_ = design_button(kNo, QStringLiteral("no"), places::no_button, design());
    no_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
    journal_note_ = new QLabel(design());
    journal_note_->setObjectName(QStringLiteral("journalNote"));
    // Plain text keeps Qt from reading characters such as angle brackets in the note as markup.
    journal_note_->setTextFormat(Qt::PlainText);
    journal_note_->setFont(design_font(9, false));
    journal_note_->setWordWrap(true);
    journal_note_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    journal_note_->setGeometry(design_rect(places::journal_note));
    journal_note_->hide();
    apply_accessible_texts(*this, exit_confirmation_texts());
}

void ExitConfirmation::set_journal_note(const QString& text) {
    journal_note_->setText(text);
    journal_note_->setVisible(!text.isEmpty());
}

// Without this, a window shown again could still have the focus on "Да" from the last time.
void ExitConfirmation::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    no_->setFocus();
}

// Gets an Enter that the focused widget did not take, from the main keys or the keypad. Going
// through click() sends no_clicked just as a mouse press does.
void ExitConfirmation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        no_->click();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

}  // namespace progib::app
