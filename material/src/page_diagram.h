#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

namespace material {

// A text of a drawing with the box its ink covers, in the picture's pixels.
struct DiagramLabel {
    QString text;
    QRectF box;
};

struct DiagramDrawing {
    QImage image;
    std::vector<DiagramLabel> labels;  // in the order drawn
};

// Draws a loading scheme or a diagram of a quantity along a bar from a short
// description, one command a line (see the README's "Diagrams"). Throws
// std::runtime_error naming the line of a malformed command.
DiagramDrawing draw_diagram_with_labels(const QString& description);
QImage draw_diagram(const QString& description);

}  // namespace material
