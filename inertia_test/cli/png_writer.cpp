/*
 * Encodes palette indices as PNG bytes in memory through Qt, and writes finished bytes to a file.
 */
#include "png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <fstream>

namespace inermo::cli {

std::string encode_palette_png(int width, int height, std::span<const std::uint8_t> indices,
                               std::span<const std::uint32_t> palette) {
    // Widening both factors before they are multiplied keeps a large width times height from
    // overflowing int.
    if (width <= 0 || height <= 0 ||
        indices.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    // The top byte is alpha, so 0x0000AA becomes the opaque 0xFF0000AA.
    for (const std::uint32_t rgb : palette) colours.append(0xFF000000U | rgb);
    image.setColorTable(colours);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = indices.data() + static_cast<std::size_t>(y) * width;
        // Copied row by row, as Qt pads each scan line to a multiple of four bytes.
        std::copy(row, row + width, image.scanLine(y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return bytes.toStdString();
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace inermo::cli
