#include "text_file.h"

#include <cstddef>

#include "utf8.h"
#include "windows1251.h"

namespace host {
namespace {

// Of the first bytes, looked at as units of `width` bytes: how many units have
// their one non-zero byte at `position` and zeros elsewhere. Text of the course
// files is mostly digits, commas and line breaks, each such a unit.
std::size_t units_with_lone_byte_at(std::string_view bytes, std::size_t width,
                                    std::size_t position) {
    std::size_t count = 0;
    const std::size_t end = bytes.size() < 512 ? bytes.size() : 512;
    for (std::size_t unit = 0; unit + width <= end; unit += width) {
        bool lone = bytes[unit + position] != '\0';
        for (std::size_t k = 0; k < width && lone; ++k) {
            if (k != position && bytes[unit + k] != '\0') lone = false;
        }
        if (lone) ++count;
    }
    return count;
}

bool mostly(std::size_t hits, std::size_t units) {
    return units >= 2 && hits * 2 > units;
}

}  // namespace

std::optional<std::string_view> unsupported_encoding(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return "UTF-32 LE";
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32 BE";
    if (bytes.starts_with("\xFF\xFE"sv)) return "UTF-16 LE";
    if (bytes.starts_with("\xFE\xFF"sv)) return "UTF-16 BE";
    const std::size_t head = bytes.size() < 512 ? bytes.size() : 512;
    if (mostly(units_with_lone_byte_at(bytes, 4, 0), head / 4)) return "UTF-32 LE";
    if (mostly(units_with_lone_byte_at(bytes, 4, 3), head / 4)) return "UTF-32 BE";
    if (mostly(units_with_lone_byte_at(bytes, 2, 0), head / 2)) return "UTF-16 LE";
    if (mostly(units_with_lone_byte_at(bytes, 2, 1), head / 2)) return "UTF-16 BE";
    return std::nullopt;
}

std::string decode_utf8_or_windows1251(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    if (is_valid_utf8(bytes)) return std::string(bytes);
    return windows1251_to_utf8(bytes);
}

}  // namespace host
