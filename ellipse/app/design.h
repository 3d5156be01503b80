#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include "design_screen.h"
#include "qt_text.h"
#include "screen_design.h"

namespace ellipsa::app {

inline const QColor kScreenGreen{192, 255, 192};
inline const QColor kButtonYellow{255, 255, 192};
inline const QColor kHeadingRed{255, 0, 0};
inline const QColor kSurnameGrey{192, 192, 192};

// A font sized in pixels of a 96 dpi display, in the Liberation faces by their
// own names (metric twins of the design's Arial).
QFont design_font(FontLook look);

QRect to_rect(DesignPlace place);

// A push button in the screens' light yellow; Enter presses it when it has the focus.
class DesignButton : public QPushButton {
    Q_OBJECT
  public:
    DesignButton(const QString& caption, DesignPlace place, QWidget* parent);
};

// One of the program's screens: a full-screen window without frame in light
// green, holding its 800 × 600 design centred on the display.
class ScreenWindow : public host::DesignScreen {
    Q_OBJECT
  public:
    explicit ScreenWindow(const QString& object_name);
};

}  // namespace ellipsa::app
