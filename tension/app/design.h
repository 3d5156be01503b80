#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include "exercise_design.h"
#include "qt_text.h"

namespace tensiq::app {

inline const QColor kScreenGreen{192, 255, 192};
inline const QColor kButtonYellow{255, 255, 192};
inline const QColor kHeadingRed{255, 0, 0};
inline const QColor kSurnameGrey{192, 192, 192};

// The design's type faces. They resolve to their metric-compatible TrueType
// twins (Liberation Sans and Liberation Serif), then to DejaVu, never to a Type 1
// look-alike that the system's aliases may offer for them.
inline const QString kSansFamily = QStringLiteral("Arial");
inline const QString kSerifFamily = QStringLiteral("Times New Roman");

// A font sized in pixels of a 96 dpi display, so that the design keeps its
// proportions whatever the screen reports as its resolution.
QFont design_font(FontLook look);

// A push button in the screens' light yellow whose caption wraps onto two
// lines when the button is narrower than the text.
class DesignButton : public QPushButton {
    Q_OBJECT
  public:
    DesignButton(const QString& caption, const QString& object_name, QRect geometry,
                 QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// One of the program's screens: a full-screen window without frame in light
// green, holding its design area centred on the display.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(const QString& object_name, int design_width, int design_height);

    QWidget* design() const { return design_; }
    // Full screen on a display, as a normal window of the design's size elsewhere (tests).
    void show_screen();

  signals:
    // The window system asked to close the screen (there is no close box, but a
    // desktop may still offer a key for it); the screen stays until the run decides.
    void close_requested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* design_;
};

}  // namespace tensiq::app
