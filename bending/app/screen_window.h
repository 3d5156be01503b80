#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "design_screen.h"
#include "screen_design.h"

namespace epyura::app {

inline const QColor kScreenGreen{192, 255, 192};
inline const QColor kButtonYellow{255, 255, 192};
inline const QColor kHeadingRed{255, 0, 0};
inline const QColor kSurnameGrey{192, 192, 192};

// A font sized in pixels of a 96 dpi display, so the design keeps its proportions.
QFont design_font(int points, bool bold = true);
QRect to_rect(Place place);

// A fixed text of a design table.
QLabel* add_text(QWidget* parent, const ScreenText& text);
// A light-yellow button of a design table; Enter presses it while it has the focus.
QPushButton* add_button(QWidget* parent, const ScreenButton& button);

// One of the program's screens: a full-screen window without frame in light
// green, holding its 800 × 600 design area centred on the display.
class ScreenWindow : public host::DesignScreen {
    Q_OBJECT
  public:
    explicit ScreenWindow(const QString& object_name);
};

}  // namespace epyura::app
