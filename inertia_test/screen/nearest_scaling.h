#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace inermo::screen {

// A rectangle in floating-point pixels by its corners: where a picture is drawn.
struct CornersF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A rectangle in floating-point pixels: the part of a picture drawn.
struct AreaF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A rectangle in whole device pixels.
struct DeviceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One axis of a nearest-pixel scaling: the destination pixels from `first` on, and the source
// pixel each of them shows. Neighbouring destination pixels often show the same source pixel;
// a row repeated that way is computed once and copied.
struct AxisSamples {
    int first = 0;
    std::vector<int> sources;
};

struct NearestScaling {
    AxisSamples columns;
    AxisSamples rows;
};

// The pixels that `source` of a `source_width` x `source_height` picture covers when drawn
// unsmoothed into `target` (device pixels, fractional allowed; its size is taken from its
// corners, as the painter maps it) within `clip`, and the source
// pixel of each. Sampled as Qt's raster engine samples an unsmoothed scaled image on an
// unrotated device: in 16.16 fixed point, from the centre of the first pixel inside the clip,
// which leaves a last row or column out when rounding would step past the picture. The window
// draws its picture this way row by row, so the result has to match Qt's own scaling pixel for
// pixel (nearest_scaling_test compares the two). Empty when nothing is covered.
NearestScaling nearest_scaling(const CornersF& target, const AreaF& source, const DeviceRect& clip,
                               int source_width, int source_height);

// The true colour (opaque 0xAARRGGBB) of each framebuffer byte: by the whole byte, so that a
// lookup needs no masking; only the low four bits are a colour.
using ByteColours = std::array<std::uint32_t, 256>;
ByteColours byte_colours();

// One scaled row of framebuffer pixels in true colour: out[i] = colours[pixels[columns[i]]] for
// every column, `out` as long as `columns`.
void scale_row(const std::uint8_t* pixels, const ByteColours& colours, std::span<const int> columns,
               std::uint32_t* out);

}  // namespace inermo::screen
