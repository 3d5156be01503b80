#pragma once

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

namespace material {

// A text of a drawing with the box its ink covers, in the picture's pixels.
struct DiagramLabel {
    QString text;
    QRectF box;
};

// A straight line of a drawing that texts must keep clear of, in the picture's pixels.
struct DiagramStroke {
    enum class Kind {
        axis,       // an axis, dash-dotted
        dimension,  // a dimension line or a measured distance
        load,       // the top line of a distributed load
        outline,    // an edge of a figure's rectangle
    };
    Kind kind;
    QLineF line;
};

struct DiagramDrawing {
    QImage image;
    std::vector<DiagramLabel> labels;    // in the order drawn
    std::vector<DiagramStroke> strokes;  // in the order drawn
    std::vector<QRectF> figures;         // the rectangles of the figures
};

// Draws a loading scheme or a diagram of a quantity along a bar from a short
// description, one command a line (see the README's "Diagrams"). Throws
// std::runtime_error naming the line of a malformed command.
DiagramDrawing draw_diagram_with_labels(const QString& description);
// The drawing alone, `zoom` times as large in each direction (the same drawing,
// not its pixels enlarged).
QImage draw_diagram(const QString& description, int zoom = 1);

}  // namespace material
