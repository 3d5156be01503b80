#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace inermo::cli {

// An 8-bit palette PNG of width x height colour indices (row by row), with the palette's colours
// as 0xRRGGBB, written by Qt's image writer. Returns the file's bytes, or nothing when the
// indices do not fill the image.
std::string encode_palette_png(int width, int height, std::span<const std::uint8_t> indices,
                               std::span<const std::uint32_t> palette);

// Writes the bytes to the path; false when the file cannot be written.
bool write_file(const std::string& path, const std::string& bytes);

}  // namespace inermo::cli
