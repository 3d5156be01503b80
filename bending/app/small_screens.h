#pragma once

#include <QPushButton>

#include "screen_window.h"

namespace epyura::app {

// The rules screen: the task, the rules, "ПЕРЕЙТИ К ТЕСТУ" and "ВЫХОД".
class RulesScreen : public ScreenWindow {
    Q_OBJECT
  public:
    RulesScreen();
    QPushButton* go_to_test_button() const { return go_; }
    QPushButton* leave_button() const { return leave_; }

  signals:
    void go_to_test_clicked();
    void leave_clicked();

  private:
    QPushButton* go_;
    QPushButton* leave_;
};

// "Вы действительно хотите покинуть программу-тест ?" with "Да" and "Нет"; "Нет" is the default.
class ExitConfirmation : public ScreenWindow {
    Q_OBJECT
  public:
    ExitConfirmation();
    QPushButton* yes_button() const { return yes_; }
    QPushButton* no_button() const { return no_; }
    // Under the question: how many records still wait (empty: none).
    void set_journal_note(const QString& text);
    QLabel* journal_note() const { return journal_note_; }

  signals:
    void yes_clicked();
    void no_clicked();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* yes_;
    QPushButton* no_;
    QLabel* journal_note_;
};

}  // namespace epyura::app
