#pragma once

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

#include "scheme_table.h"

namespace material {

// The scheme picture of one variant: the section drawn to scale for the
// given profile values, group 0 and group 1 in two colours with a legend,
// the central axes x and y, and the dimension lines of C and C1. The picture
// is width x height, drawn zoom times larger.
QImage draw_scheme(const SchemeVariant& variant, const VariableValues& vars, int width, int height,
                   int zoom = 1);

// The same picture with what its clearance letters must keep clear of, all in the
// picture's design pixels (before the zoom).
struct SchemeDrawing {
    QImage image;
    struct Label {
        QString text;
        QRectF box;  // the letter with its light backing
    };
    std::vector<Label> labels;        // the letters of the clearances, in order
    std::vector<QPainterPath> parts;  // each part's outline and fill
    std::vector<QLineF> lines;        // the central axes, then the clearances' lines
};
SchemeDrawing draw_scheme_with_labels(const SchemeVariant& variant, const VariableValues& vars,
                                      int width, int height, int zoom = 1);

}  // namespace material
