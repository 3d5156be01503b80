/*
 * The readers here walk the text through next_character, which moves pos by at least one byte on
 * each call, so their loops end on any input. They check pos against the size before calling it,
 * as it reads text[pos] at once. append_utf8 is the reverse step, and u32_to_utf8 repeats it for a
 * whole text.
 */
#include "utf8.h"

#include <cstdint>

namespace host {

char32_t next_character(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kMalformedCharacter;
    }
    if (pos + length > text.size()) {
        ++pos;
        return kMalformedCharacter;
    }
    // A bad byte ends the attempt but only the lead is consumed, so the byte that broke the
    // sequence is read again: D0 41 gives a malformed character, then "A".
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return kMalformedCharacter;
        }
        // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x10 << 6 | 0x16
        // = 0x416.
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Indexed by sequence length, the least value that needs that many bytes; C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kMalformedCharacter;
    }
    pos += length;
    return cp;
}

std::vector<char32_t> decode_utf8(std::string_view text, std::size_t max_characters) {
    std::vector<char32_t> characters;
    for (std::size_t pos = 0; pos < text.size() && characters.size() < max_characters;) {
        characters.push_back(next_character(text, pos));
    }
    return characters;
}

std::u32string utf8_to_u32(std::string_view text) {
    std::u32string out;
    // Each character uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = next_character(text, pos);
        out += c == kMalformedCharacter ? U'\uFFFD' : c;
    }
    return out;
}

void append_utf8(std::string& out, char32_t cp) {
    // kMalformedCharacter lies above 0x10FFFF, so it too is written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string u32_to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) append_utf8(out, c);
    return out;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (next_character(bytes, pos) == kMalformedCharacter) return false;
    }
    return true;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) next_character(text, pos);
    return count;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_characters) {
    std::size_t pos = 0;
    // pos stops only where next_character left it, which is what keeps the cut between characters.
    for (std::size_t count = 0; pos < text.size() && count < max_characters; ++count) {
        next_character(text, pos);
    }
    return text.substr(0, pos);
}

}  // namespace host
