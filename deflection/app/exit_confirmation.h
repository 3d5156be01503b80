#pragma once

#include <QLabel>

#include "screen_window.h"

namespace progib::app {

// "Вы действительно хотите покинуть программу-тест ?" with "Да" and "Нет";
// "Нет" is the default, so that a stray Enter keeps the run. Under the frame,
// while records of the run wait for the journal, a note says so.
class ExitConfirmation : public ScreenWindow {
    Q_OBJECT
  public:
    ExitConfirmation();
    QPushButton* yes_button() const { return yes_; }
    QPushButton* no_button() const { return no_; }
    // journal::exit_note's text; empty hides the note.
    void set_journal_note(const QString& text);
    QLabel* journal_note() const { return journal_note_; }

  signals:
    void yes_clicked();
    void no_clicked();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QLabel* journal_note_ = nullptr;
};

}  // namespace progib::app
