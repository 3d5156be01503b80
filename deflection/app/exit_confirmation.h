#pragma once

#include "screen_window.h"

namespace progib::app {

// "Вы действительно хотите покинуть программу-тест ?" with "Да" and "Нет";
// "Нет" is the default, so that a stray Enter keeps the run.
class ExitConfirmation : public ScreenWindow {
    Q_OBJECT
  public:
    ExitConfirmation();
    QPushButton* no_button() const { return no_; }

  signals:
    void yes_clicked();
    void no_clicked();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* no_ = nullptr;
};

}  // namespace progib::app
