#pragma once

#include <QWidget>

#include "drawing.h"
#include "results_view.h"

namespace epyura::app {

// The box a caption takes in the picture, with the font it is painted in.
QRectF caption_box(const Caption& caption);

// The white picture of the beam and its diagrams: paints the core's drawings.
class DrawingPicture : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingPicture(QWidget* parent);
    void show_drawings(Drawing beam, Drawing diagrams);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Drawing beam_;
    Drawing diagrams_;
};

// The results table and the lines under it: paints the core's texts.
class ResultsPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsPicture(QWidget* parent);
    void show_results(std::vector<TableColumn> columns, std::string reactions,
                      std::string strength);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TableColumn> columns_;
    std::string reactions_;
    std::string strength_;
};

}  // namespace epyura::app
