#pragma once

#include <string>
#include <string_view>

#include "page_picture.h"

namespace velmora {

// The build makes every page also at twice its size, beside it as "<name>@2x.gif",
// so that a viewer drawn larger than its design shows the page sharp. Such a page
// is drawn at half its pixels: its place and the scroll arithmetic stay the design
// page's.
inline constexpr int kSharpPageScale = 2;

// "pict/tensiq_teor.gif" -> "pict/tensiq_teor@2x.gif"; empty for a name that does not
// end in ".gif".
std::string sharp_page_path(std::string_view page_path);

// Pixels of a page drawn at 1/scale of its own, rounded up, in the design's pixels.
int design_px(int page_px, int scale);

// The design height the viewer gives a page held at `scale` times the design:
// its rows, or the rows read and the notice below them when it was cut short.
int shown_design_height(const PagePicture& page, int scale);

}  // namespace velmora
