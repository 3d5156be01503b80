#pragma once

#include <QLabel>

#include "design.h"

namespace tensiq::app {

// "Do you really want to leave?" with Yes and No. "Нет" is the default: it has
// the focus whenever the screen comes up, and Enter anywhere on it keeps the run.
class ExitConfirmation : public FormWindow {
    Q_OBJECT
  public:
    ExitConfirmation();

    // The results journal's line below the question (none when it is empty):
    // records that are not stored yet, and what leaving does with them.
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

}  // namespace tensiq::app
