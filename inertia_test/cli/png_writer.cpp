#include "png_writer.h"

#include <algorithm>
#include <fstream>

namespace inermo::cli {

namespace {

std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFFU] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

void put_u32(std::string& out, std::uint32_t v) {
    out += static_cast<char>((v >> 24) & 0xFFU);
    out += static_cast<char>((v >> 16) & 0xFFU);
    out += static_cast<char>((v >> 8) & 0xFFU);
    out += static_cast<char>(v & 0xFFU);
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    put_u32(out, crc32(out, start));
}

// A zlib stream of stored deflate blocks.
std::string zlib_stored(const std::string& raw) {
    std::string out;
    out += static_cast<char>(0x78);
    out += static_cast<char>(0x01);
    constexpr std::size_t kBlock = 65535;
    std::size_t pos = 0;
    do {
        const std::size_t length = std::min(kBlock, raw.size() - pos);
        const bool last = pos + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFFU);
        out += static_cast<char>((length >> 8) & 0xFFU);
        out += static_cast<char>(~length & 0xFFU);
        out += static_cast<char>((~length >> 8) & 0xFFU);
        out.append(raw, pos, length);
        pos += length;
    } while (pos < raw.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    put_u32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string encode_palette_png(int width, int height, std::span<const std::uint8_t> indices,
                               std::span<const std::uint32_t> palette) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    put_u32(header, static_cast<std::uint32_t>(width));
    put_u32(header, static_cast<std::uint32_t>(height));
    header += static_cast<char>(8);  // bits per index
    header += static_cast<char>(3);  // palette colour type
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    put_chunk(png, "IHDR", header);

    std::string colours;
    for (std::uint32_t rgb : palette) {
        colours += static_cast<char>((rgb >> 16) & 0xFFU);
        colours += static_cast<char>((rgb >> 8) & 0xFFU);
        colours += static_cast<char>(rgb & 0xFFU);
    }
    put_chunk(png, "PLTE", colours);

    std::string raw;
    raw.reserve(static_cast<std::size_t>((width + 1) * height));
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x);
            raw += static_cast<char>(i < indices.size() ? indices[i] : 0);
        }
    }
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});
    return png;
}

bool write_file(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace inermo::cli
