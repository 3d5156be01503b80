#pragma once

#include "screen_window.h"

namespace progib::app {

// The rules: what the task is, how numbers are typed, the five-error rule, "Удачи!".
class RulesScreen : public ScreenWindow {
    Q_OBJECT
  public:
    RulesScreen();

  signals:
    void go_to_test_clicked();
    void leave_clicked();
};

}  // namespace progib::app
