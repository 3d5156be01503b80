#include "geometry.h"

#include "twips.h"

namespace velmora {

PxRect to_px(const TwipsRect& rect) {
    // Edges are rounded, not sizes, so that neighbours that touch in twips still touch.
    const int left = host::twips_to_whole_px(rect.left);
    const int top = host::twips_to_whole_px(rect.top);
    return {left, top, host::twips_to_whole_px(rect.right()) - left,
            host::twips_to_whole_px(rect.bottom()) - top};
}

}  // namespace velmora
