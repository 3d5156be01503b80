#pragma once

#include "design.h"

namespace tensiq::app {

// "Do you really want to leave?" with Yes and No. "Нет" is the default: it has
// the focus whenever the screen comes up, and Enter anywhere on it keeps the run.
class ExitConfirmation : public FormWindow {
    Q_OBJECT
  public:
    ExitConfirmation();

  signals:
    void yes_clicked();
    void no_clicked();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DesignButton* no_ = nullptr;
};

}  // namespace tensiq::app
