#include "digit_filter.h"

#include "utf8.h"

namespace buckra {

FilteredText digit_filter(std::string_view text, int caret, std::string_view allowed_utf8) {
    std::u32string chars = host::utf8_to_u32(text);
    const std::u32string allowed = host::utf8_to_u32(allowed_utf8);
    const int length = static_cast<int>(chars.size());
    const int p = caret < 0 ? 0 : (caret > length ? length : caret);
    const FilteredText unchanged{std::string(text), p};

    if (chars.empty() || p == 0) return unchanged;
    if (allowed.find(chars) != std::u32string::npos) return unchanged;
    if (chars.size() == 1) return {"", 0};
    if (allowed.find(chars[p - 1]) == std::u32string::npos) {
        chars.erase(p - 1, 1);
        return {host::u32_to_utf8(chars), p - 1};
    }
    // An allowed character: the caret stays after it, wherever it stands.
    return unchanged;
}

FilteredText digit_filter_settled(std::string_view text, int caret, std::string_view allowed) {
    FilteredText current{std::string(text), caret};
    // Each pass removes a character or stops, so this ends.
    while (true) {
        FilteredText next = digit_filter(current.text, current.caret, allowed);
        if (next.text == current.text) return next;
        current = std::move(next);
    }
}

}  // namespace buckra
