#pragma once

#include <string>

namespace velmora::testing {

// Writes a GIF picture of the given size with horizontal bands of `band_height` px in
// four colours, and returns whether it worked. The bands make every part of a tall
// page look different, so that a shift of the page shows in its pixels.
// With `interlaced` the rows are stored in the four passes of an interlaced GIF.
bool write_banded_gif(const std::string& path, int width, int height, int band_height = 10,
                      bool interlaced = false);

// The band colour index at a row, as written by write_banded_gif.
int band_at_row(int row, int band_height = 10);

}  // namespace velmora::testing
