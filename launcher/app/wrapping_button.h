#pragma once

#include <QPushButton>

namespace velmora::app {

// A push button whose caption wraps onto a second line when it is wider than the
// button, as the menu's narrow buttons need.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::app
