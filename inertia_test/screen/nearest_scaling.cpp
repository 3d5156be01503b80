#include "nearest_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "colours.h"

namespace inermo::screen {

namespace {

// Rounds half away from zero, as the toolkit's rounding of coordinates does.
int round_half_away(double value) {
    return int(value + std::copysign(0.5, value));
}

// One axis. `rounded_start` and `rounded_size` are the target rounded to whole pixels (both
// axes round alike, but the size's rounding depends on the start's).
AxisSamples sample_axis(double target_start, double target_size, double source_start,
                        double source_size, int clip_start, int clip_size, int source_limit) {
    AxisSamples samples;
    if (!(target_size > 0) || !(source_size > 0) || clip_size <= 0) return samples;
    const int rounded_start = round_half_away(target_start);
    const int rounded_size = round_half_away(target_size + (target_start - rounded_start) / 2);
    const int first = std::max(rounded_start, clip_start);
    const int last = std::min(rounded_start + rounded_size, clip_start + clip_size) - 1;
    if (last < first) return samples;
    int count = last - first + 1;

    const double scale = source_size / target_size;
    const auto step = std::uint32_t(int(0x00010000 * scale));
    const int offset = int(std::ceil((first + 0.5 - target_start) * scale * 65536)) - 1;
    // Unsigned 16.16 positions: their wrap-around is part of the sampling being reproduced.
    const std::uint32_t start = std::uint32_t(source_start * 65536) + std::uint32_t(offset);
    if (int((start + step * std::uint32_t(count - 1)) >> 16) >= source_limit) --count;
    if (count <= 0) return samples;

    samples.first = first;
    samples.sources.resize(std::size_t(count));
    std::uint32_t position = start;
    for (int& source : samples.sources) {
        source = int(position >> 16);
        position += step;
    }
    return samples;
}

}  // namespace

NearestScaling nearest_scaling(const CornersF& target, const AreaF& source, const DeviceRect& clip,
                               int source_width, int source_height) {
    NearestScaling scaling{sample_axis(target.left, target.right - target.left, source.x,
                                       source.width, clip.x, clip.width, source_width),
                           sample_axis(target.top, target.bottom - target.top, source.y,
                                       source.height, clip.y, clip.height, source_height)};
    if (scaling.columns.sources.empty() || scaling.rows.sources.empty()) return {};
    // A source pixel outside the picture would be a fault of the caller's rectangles.
    for (const AxisSamples* axis : {&scaling.columns, &scaling.rows}) {
        const int limit = axis == &scaling.columns ? source_width : source_height;
        for (const int s : axis->sources) {
            if (s < 0 || s >= limit) return {};
        }
    }
    return scaling;
}

ByteColours byte_colours() {
    ByteColours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = 0xFF000000U | kPaletteRgb[i & 0x0F];
    }
    return colours;
}

void scale_row(const std::uint8_t* pixels, const ByteColours& colours, std::span<const int> columns,
               std::uint32_t* out) {
    // Four at a time: this loop is most of the cost of showing a whole screen.
    const int* column = columns.data();
    const int* const end = column + columns.size();
    for (; end - column >= 4; column += 4, out += 4) {
        out[0] = colours[pixels[column[0]]];
        out[1] = colours[pixels[column[1]]];
        out[2] = colours[pixels[column[2]]];
        out[3] = colours[pixels[column[3]]];
    }
    for (; column != end; ++column, ++out) *out = colours[pixels[*column]];
}

}  // namespace inermo::screen
