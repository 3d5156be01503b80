#include "gif_writer.h"

#include <gif_lib.h>

#include <vector>

namespace velmora::testing {

namespace {

const GifColorType kColours[4] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}};

}  // namespace

int band_at_row(int row, int band_height) {
    return (row / band_height) % 4;
}

bool write_banded_gif(const std::string& path, int width, int height, int band_height,
                      bool interlaced) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(4, kColours);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 2, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr) == GIF_OK;
    std::vector<int> order;
    if (interlaced) {
        const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int row = starts[pass]; row < height; row += steps[pass]) order.push_back(row);
        }
    } else {
        for (int row = 0; row < height; ++row) order.push_back(row);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (const int row : order) {
        if (!ok) break;
        // A mark at the left edge whose width follows the row, so that text-like detail
        // spreads over the page and the compression has work to do.
        const auto band = static_cast<GifPixelType>(band_at_row(row, band_height));
        for (int x = 0; x < width; ++x) line[static_cast<std::size_t>(x)] = band;
        line[static_cast<std::size_t>(row % width)] = static_cast<GifPixelType>((band + 1) % 4);
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    if (map) GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace velmora::testing
