/*
 * Lays out two screens from the design tables and forwards their button clicks as signals, leaving
 * the decision to whoever is connected. The exit confirmation also steers the keyboard towards
 * "Нет" and can show a note under its question.
 */
#include "small_screens.h"

#include <QFrame>
#include <QKeyEvent>

namespace epyura::app {
namespace {

void add_frame(QWidget* parent, Place place) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(to_rect(place));
    // Puts the frame beneath its siblings, so one added after the texts does not cover them.
    frame->lower();
}

}  // namespace

RulesScreen::RulesScreen() : ScreenWindow(QStringLiteral("rulesScreen")) {
    for (const ScreenText& text : rules_texts()) add_text(design(), text);
    add_frame(design(), kRulesFrame);
    go_ = add_button(design(), kGoToTestButton);
    leave_ = add_button(design(), kLeaveButton);
    connect(go_, &QPushButton::clicked, this, &RulesScreen::go_to_test_clicked);
    connect(leave_, &QPushButton::clicked, this, &RulesScreen::leave_clicked);
}

ExitConfirmation::ExitConfirmation() : ScreenWindow(QStringLiteral("exitConfirmation")) {
    add_frame(design(), kExitFrame);
    add_text(design(), kExitQuestion);
    yes_ = add_button(design(), kYesButton);
    no_ = add_button(design(), kNoButton);
    no_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, &ExitConfirmation::yes_clicked);
    connect(no_, &QPushButton::clicked, this, &ExitConfirmation::no_clicked);
    journal_note_ = add_text(design(), kExitJournalNote);
    journal_note_->hide();
}

// An empty text hides the label, the state it has after construction.
void ExitConfirmation::set_journal_note(const QString& text) {
    journal_note_->setText(text);
    journal_note_->setVisible(!text.isEmpty());
}

void ExitConfirmation::showEvent(QShowEvent* event) {
    ScreenWindow::showEvent(event);
    // Focus is set at each showing, so a button focused the last time does not keep it.
    no_->setFocus();
}

// A key arrives here only when the focused child has not taken it; buttons from add_button press
// themselves on Enter.
void ExitConfirmation::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape both keep the student in the test.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        // A click in code emits the same signal as the mouse, so both ways leave through
        // no_clicked.
        no_->click();
        return;
    }
    ScreenWindow::keyPressEvent(event);
}

}  // namespace epyura::app
