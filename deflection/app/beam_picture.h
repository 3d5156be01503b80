#pragma once

#include <QWidget>
#include <optional>

#include "beam_drawing.h"

namespace progib::app {

// Paints the core's drawing of the task: white, the scheme, and as the answers
// come the M diagram and the deflected axis.
class BeamPicture : public QWidget {
    Q_OBJECT
  public:
    explicit BeamPicture(QWidget* parent);
    void show_drawing(std::optional<BeamDrawing> drawing);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<BeamDrawing> drawing_;
};

// The colours the screen test looks for.
inline const QColor kBeamColour{0, 0, 0};
inline const QColor kLoadColour{0, 0, 192};
inline const QColor kMomentColour{192, 0, 192};
inline const QColor kCurveColour{0, 128, 0};
inline const QColor kPointColour{255, 0, 0};

}  // namespace progib::app
