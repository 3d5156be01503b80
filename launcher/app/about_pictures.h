#pragma once

#include <QWidget>

class QPainter;

namespace velmora::app {

// The about screen's background, drawn to fill `area`: a blue drawing-paper sheet.
void paint_about_background(QPainter& painter, const QRect& area);

// The small picture of the about screen: a cantilever under a spread load, with its
// bending-moment diagram below.
class AboutEmblem : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::app
