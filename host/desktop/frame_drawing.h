// Frames of whole lines at any high-DPI factor.
//
// At a fractional factor (1.25, 1.75…) a widget's edges fall between device
// pixels, and Qt rounds its frame lines differently from the widget's own
// area: the last column or row of a box, or the first one of a stroked
// rectangle, then lies outside the widget and is not drawn. These helpers put
// every edge on the outermost device pixels the widget covers, with lines of
// the scaled width; at a whole factor they draw exactly what Qt draws.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace host {

// The frame of `area` (logical pixels, the lines inside it): `top_left` on the
// top and left edges, `bottom_right` on the others, each `line_width` logical
// pixels wide. At factor 1 the same pixels as QPainter::drawRect of
// area.adjusted(0, 0, -1, -1) with a 1-pixel pen.
void draw_frame(QPainter& painter, const QRect& area, const QColor& top_left,
                const QColor& bottom_right, int line_width = 1);

inline void draw_frame(QPainter& painter, const QRect& area, const QColor& colour,
                       int line_width = 1) {
    draw_frame(painter, area, colour, colour, line_width);
}

// Makes the application's style draw QFrame boxes and panels with draw_frame
// at fractional factors (and as before at whole ones). Called by
// scale_design_to_screen, after the program has chosen its style.
void keep_frame_edges_whole();

}  // namespace host
