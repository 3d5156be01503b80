// Converts 8x14 PC Screen Fonts (PSF1 or PSF2 with a Unicode table, uncompressed) into the C++
// glyph table of the emulated screen, in code page 866 order. Each code takes its glyph from the
// first font that has its Unicode character.
//
//   psf_to_font_table OUT.cpp "SOURCE NOTE" FONT.psf [MORE.psf ...]

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../cp866.h"
#include "utf8.h"

namespace {

struct PsfFont {
    std::string name;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> glyphs;
    std::map<char32_t, std::size_t> glyph_of;
};

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Reads one UTF-8 sequence of a PSF2 Unicode table entry.
char32_t utf8_at(const std::vector<std::uint8_t>& b, std::size_t& at) {
    const std::string_view bytes(reinterpret_cast<const char*>(b.data()), b.size());
    return host::next_character(bytes, at);
}

std::optional<PsfFont> read_psf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    PsfFont font;
    font.name = path;
    std::size_t count = 0;
    std::size_t glyph_size = 0;
    std::size_t offset = 0;
    bool has_table = false;
    bool psf2 = false;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        count = (b[2] & 0x01) ? 512 : 256;
        has_table = (b[2] & 0x06) != 0;
        glyph_size = b[3];
        font.height = b[3];
        offset = 4;
    } else if (b.size() >= 32 && le32(b, 0) == 0x864AB572) {
        psf2 = true;
        offset = le32(b, 8);
        has_table = (le32(b, 12) & 1) != 0;
        count = le32(b, 16);
        glyph_size = le32(b, 20);
        font.height = static_cast<int>(le32(b, 24));
        if (le32(b, 28) != 8) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!has_table || b.size() < offset + count * glyph_size) return std::nullopt;
    for (std::size_t g = 0; g < count; ++g) {
        const auto* start = b.data() + offset + g * glyph_size;
        font.glyphs.emplace_back(start, start + glyph_size);
    }
    std::size_t at = offset + count * glyph_size;
    for (std::size_t g = 0; g < count && at < b.size(); ++g) {
        if (psf2) {
            // UTF-8 characters, 0xFE starts sequences (skipped), 0xFF ends the entry.
            bool in_sequence = false;
            while (at < b.size() && b[at] != 0xFF) {
                if (b[at] == 0xFE) {
                    in_sequence = true;
                    ++at;
                    continue;
                }
                const char32_t c = utf8_at(b, at);
                if (!in_sequence) font.glyph_of.emplace(c, g);
            }
            ++at;
        } else {
            // 16-bit code points, 0xFFFE starts sequences, 0xFFFF ends the entry.
            bool in_sequence = false;
            while (at + 1 < b.size()) {
                const char32_t c = b[at] | (b[at + 1] << 8);
                at += 2;
                if (c == 0xFFFF) break;
                if (c == 0xFFFE) {
                    in_sequence = true;
                    continue;
                }
                if (!in_sequence) font.glyph_of.emplace(c, g);
            }
        }
    }
    return font;
}

// Stand-ins for characters that some fonts draw only under a neighbouring code point.
std::vector<char32_t> candidates(std::uint8_t code) {
    const char32_t c = inermo::screen::cp866_to_unicode(code);
    switch (code) {
        case 0x10:  // right-pointing triangle
            return {c, U'\u25B6'};
        case 0x11:  // left-pointing triangle
            return {c, U'\u25C0'};
        case 0xF9:  // bullet operator
            return {c, U'\u00B7'};
        case 0xFF:  // no-break space
            return {c, U' '};
        default:
            return {c};
    }
}

// The note as "// " comment lines of at most 100 columns.
std::string wrapped_comment(const std::string& note) {
    std::istringstream words(note);
    std::string word;
    std::string line;
    std::string out;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > 97) {
            out += "// " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out += "// " + line + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: psf_to_font_table OUT.cpp \"SOURCE NOTE\" FONT.psf [MORE.psf ...]\n";
        return 2;
    }
    std::vector<PsfFont> fonts;
    for (int i = 3; i < argc; ++i) {
        auto font = read_psf(argv[i]);
        if (!font || font->height != 14 || font->glyphs.front().size() != 14) {
            std::cerr << argv[i] << ": not an 8x14 PSF font with a Unicode table\n";
            return 1;
        }
        fonts.push_back(std::move(*font));
    }

    // First every code's own character, then stand-ins for the codes still open; a stand-in may
    // not reuse a glyph that another code already shows (one font draws "▶" with its arrow).
    std::vector<std::optional<std::vector<std::uint8_t>>> chosen(256);
    std::set<std::pair<std::size_t, std::size_t>> used;  // (font, glyph)
    chosen[0] = std::vector<std::uint8_t>(14, 0);        // code 0 shows as a blank cell
    for (int pass = 0; pass < 2; ++pass) {
        for (int code = 1; code < 256; ++code) {
            if (chosen[code]) continue;
            const auto wanted = candidates(static_cast<std::uint8_t>(code));
            for (std::size_t k = pass == 0 ? 0 : 1; k < (pass == 0 ? 1 : wanted.size()); ++k) {
                for (std::size_t f = 0; f < fonts.size() && !chosen[code]; ++f) {
                    const auto it = fonts[f].glyph_of.find(wanted[k]);
                    if (it == fonts[f].glyph_of.end()) continue;
                    if (pass == 1 && used.count({f, it->second}) > 0) continue;
                    chosen[code] = fonts[f].glyphs[it->second];
                    used.insert({f, it->second});
                }
            }
        }
    }

    std::ostringstream table;
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
        if (!chosen[code]) {
            std::cerr << "no glyph for code " << code << "\n";
            ++missing;
            continue;
        }
        const auto& rows = *chosen[code];
        char line[160];
        std::snprintf(line, sizeof line, "    {{");
        table << line;
        for (int r = 0; r < 14; ++r) {
            std::snprintf(line, sizeof line, "0x%02X%s", rows[r], r < 13 ? ", " : "");
            table << line;
        }
        std::snprintf(line, sizeof line, "}},  // %d\n", code);
        table << line;
    }
    if (missing > 0) return 1;

    std::ofstream out(argv[1]);
    out << "// Generated by font_tool/psf_to_font_table; do not edit by hand.\n"
        << wrapped_comment(argv[2]) << "\n"
        << "#include \"font.h\"\n\n"
        << "namespace inermo::screen {\n\n"
        << "// clang-format off\n"
        << "const std::array<Glyph, 256> kFont8x14 = {{\n"
        << table.str() << "}};\n"
        << "// clang-format on\n\n"
        << "}  // namespace inermo::screen\n";
    return out ? 0 : 1;
}
