#pragma once

#include <QLabel>

#include "design.h"

namespace ellipsa::app {

// The greeting and the rules of the test, with the way into the test and out.
class RulesScreen : public ScreenWindow {
    Q_OBJECT
  public:
    RulesScreen();

  signals:
    void go_to_test_clicked();
    void leave_clicked();
};

// "Do you really want to leave?" with Yes and No. "Нет" is the default: it has
// the focus whenever the screen comes up, and Enter anywhere on it keeps the run.
class ExitConfirmation : public ScreenWindow {
    Q_OBJECT
  public:
    ExitConfirmation();

    // The results journal's note under the question: the records not stored yet
    // and what leaving does with them. Hidden while it is empty.
    void set_journal_note(const QString& text);

  signals:
    void yes_clicked();
    void no_clicked();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DesignButton* no_ = nullptr;
    QLabel* journal_note_ = nullptr;
};

}  // namespace ellipsa::app
