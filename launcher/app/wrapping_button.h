#pragma once

#include <QFont>
#include <QPushButton>
#include <QStringList>

namespace velmora::app {

// A push button whose caption wraps onto further lines when it is wider than the
// button, as the menu's narrow buttons need. A one-letter word stays with the word
// after it ("О программе...", never "О" above "программе..."); where a word, or such
// a pair, is wider than the button, the caption's font gets smaller until it fits.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

    struct CaptionLayout {
        QFont font;
        QStringList lines;
    };
    // The caption's lines and font as the button draws them.
    CaptionLayout caption_layout() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect caption_area() const;
};

}  // namespace velmora::app
