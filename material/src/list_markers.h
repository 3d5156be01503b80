#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;
class QTextDocument;

namespace material {

// Qt draws a list item's number or bullet at the top of the item's first
// line; an index or power makes that line taller, and the number then sits
// above its text. The pages draw the markers themselves, on the baseline.
struct ListMarker {
    QString number;  // empty for a bullet
    QFont font;
    QPointF baseline;  // where the item's text starts on its first line
};

// Turns the toolkit's markers of the document's top-level lists off, lays
// the document out and returns where each item's marker belongs.
std::vector<ListMarker> take_list_markers(QTextDocument& doc);

// Draws the markers over the document drawn at the painter's origin.
void draw_list_markers(QPainter& painter, const std::vector<ListMarker>& markers);

}  // namespace material
