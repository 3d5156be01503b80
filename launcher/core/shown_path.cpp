#include "shown_path.h"

#include "text_file.h"

namespace velmora {

std::string shown_path(std::string_view path) {
    std::string text;
    text.reserve(path.size());
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Each name on its own: one Windows-1251 folder leaves the UTF-8 names around it.
        text += host::decode_utf8_or_windows1251(path.substr(start, end - start));
        if (end < path.size()) text += '/';
        start = end + 1;
    }
    return text;
}

}  // namespace velmora
