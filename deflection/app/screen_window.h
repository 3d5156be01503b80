#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <vector>

#include "accessible_names.h"
#include "design_screen.h"
#include "exercise_design.h"

namespace progib::app {

inline const QColor kScreenGreen{192, 255, 192};
inline const QColor kButtonYellow{255, 255, 192};
inline const QColor kHeadingRed{255, 0, 0};
inline const QColor kSurnameGrey{192, 192, 192};

// A face of the design (Liberation Sans, or Serif) sized in points of a 96 dpi display.
QFont design_font(double points, bool bold = true, bool serif = false);

inline QRect design_rect(DesignPlace place) {
    return {place.left, place.top, place.width, place.height};
}

// A push button in the screens' light yellow.
QPushButton* design_button(std::string_view caption, const QString& object_name, DesignPlace place,
                           QWidget* parent);

// Gives the screen (named by its own object name) and its controls the names and
// descriptions a screen reader reads; a text already in place is left as it is.
void apply_accessible_texts(QWidget& screen, const std::vector<AccessibleText>& texts);

// One of the program's screens: a full-screen window without frame in light
// green, holding its 800 × 600 design area centred on the display.
class ScreenWindow : public host::DesignScreen {
    Q_OBJECT
  public:
    explicit ScreenWindow(const QString& object_name);
};

}  // namespace progib::app
