#pragma once

#include <QColor>
#include <QWidget>

#include "section_drawing.h"

namespace ellipsa::app {

// The inks of the drawing: the page's green for the central and principal axes,
// its red for the ellipse of inertia.
QColor ink_colour(Ink ink);

// Paints the core's drawing of the section on white; it computes nothing.
class SectionPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SectionPicture(QWidget* parent);
    void show_drawing(SectionDrawing drawing);
    const SectionDrawing& drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SectionDrawing drawing_;
    bool has_drawing_ = false;
};

}  // namespace ellipsa::app
