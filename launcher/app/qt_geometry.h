#pragma once

#include <QRect>

#include "geometry.h"

namespace velmora::app {

// The core keeps its rectangles as design pixels or twips.
inline QRect qt_rect(const PxRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

inline QRect qt_rect(const TwipsRect& rect) {
    return qt_rect(to_px(rect));
}

}  // namespace velmora::app
